#include "session_logging.h"

#include "platform/utf16.h"

void file_session_log::write_line(std::u16string_view text) {
    std::u16string line(text);
    for (char16_t& ch : line)
        if (ch == 0) ch = u' '; // never written, shown as blank
    std::string bytes = platform::to_utf8(line);
    bytes += "\r\n";
    logger_.write(file_, std::move(bytes));
}

std::string stamp_format(int choice, const std::string& custom) {
    switch (choice) {
    case stamp_time: return "%H:%M:%S.%L";
    case stamp_date_time: return "%Y-%m-%d %H:%M:%S";
    case stamp_custom: return custom;
    default: return {};
    }
}
