// DCS, OSC, SOS, PM and APC strings: consumed up to their end however the chunks
// cut them, kept up to string_limit bytes, and DCS requests answered.
#include "reports.h"
#include "terminal_screen.h"
#include "vt_parser.h"

#include <algorithm>

namespace {

// ST (ESC \) ends a string, and so does BEL, as for OSC; any other ESC ends
// it and begins the next sequence. CAN and SUB cancel it.
bool ends_string(char c) {
    return c == '\x1b' || c == '\a' || c == '\x18' || c == '\x1a';
}

} // namespace

// Consumes ESC and the introducer; the body follows in continue_string.
std::size_t vt_parser::begin_string(string_kind kind) {
    string_ = kind;
    string_data_.clear();
    string_overflow_ = false;
    return 2;
}

const char* vt_parser::continue_string(const char* p, const char* end) {
    const char* stop = std::find_if(p, end, ends_string);
    const std::size_t limit = string_ == string_kind::os_command ? osc_limit : string_limit;
    const auto room = limit - std::min(limit, string_data_.size());
    const auto length = static_cast<std::size_t>(stop - p);
    string_data_.append(p, std::min(length, room));
    string_overflow_ |= length > room;
    if (stop == end) return end;
    switch (*stop) {
    case '\x1b':
        if (stop + 1 == end) { // ST or another sequence: the next chunk tells
            keep_carry(stop, end);
            return end;
        }
        if (stop[1] != '\\') {
            finish_string({});
            return stop;
        }
        finish_string("\x1b\\");
        return stop + 2;
    case '\a': finish_string("\a"); return stop + 1;
    default: // CAN, SUB
        string_ = string_kind::none;
        return stop + 1;
    }
}

void vt_parser::finish_string(std::string_view terminator) {
    if (string_ == string_kind::device_control && !string_overflow_) device_control(string_data_);
    // An OSC string counts only when it ended properly.
    if (string_ == string_kind::os_command && !string_overflow_ && !terminator.empty())
        os_command(string_data_, terminator);
    string_ = string_kind::none;
    string_data_.clear();
}

// Only DECRQSS is answered; other requests (XTGETTCAP, DECUDK, sixel
// pictures, ...) are consumed without effect.
void vt_parser::device_control(std::string_view data) {
    if (data.starts_with("$q"))
        reply(status_string(screen_, data.substr(2), default_cursor_style_));
}
