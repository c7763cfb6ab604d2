#include "line_stamper.h"

#include "platform/time_text.h"

void line_stamper::stamp(std::span<const char> data, std::vector<char>& out, std::size_t headroom) {
    out.assign(headroom, '\0');
    out.reserve(headroom + data.size() + 64);
    for (const char c : data) {
        if (line_start_) {
            const std::string stamp = platform::format_time("[%H:%M:%S.%L] ", now_());
            out.insert(out.end(), stamp.begin(), stamp.end());
            line_start_ = false;
        }
        out.push_back(c);
        if (c == '\n') line_start_ = true;
    }
}
