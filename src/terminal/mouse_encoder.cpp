// Mouse tracking: which events a mode reports and how each encoding writes
// them.

#include "mouse_encoder.h"

#include "send_queue.h"
#include "terminal_screen.h"

namespace {

// The byte encodings write a position as one character; positions they
// cannot hold are sent as 0, the value xterm gives "past the end". The
// UTF-8 encoding writes the character as UTF-8, so larger positions fit.
constexpr int byte_limit = 255 - 32;
constexpr int utf8_limit = 2047 - 32;
constexpr int utf8_start = 127 - 32;

std::string position_byte(int value) {
    return std::string(1, value >= byte_limit ? '\0' : char(value + 33));
}

std::string position_utf8(int value) {
    if (value < utf8_start || value >= utf8_limit) return position_byte(value);
    const int c = value + 33;
    return {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
}

bool is_release(const mouse_event& event) {
    return !(event.flags & (mouse_press | mouse_motion)) && event.button <= mouse_right;
}

int modifier_bits(const mouse_event& event) {
    return (event.flags & mouse_shift ? 4 : 0) + (event.flags & mouse_alt ? 8 : 0) +
           (event.flags & mouse_ctrl ? 16 : 0);
}

// "cb;col;row" with 1-based positions, for the encodings that write numbers.
std::string decimal_report(int cb, const mouse_event& event) {
    return std::to_string(cb) + ';' + std::to_string(event.col + 1) + ';' +
           std::to_string(event.row + 1);
}

} // namespace

bool mouse_wanted(const mouse_event& event, mouse_tracking mode) {
    if (event.button > mouse_wheel_down) return false;
    const bool press = event.flags & mouse_press;
    const bool motion = event.flags & mouse_motion;
    switch (mode) {
    case mouse_tracking::x10:
        return press && !motion && event.button <= mouse_right && modifier_bits(event) == 0;
    case mouse_tracking::normal: return !motion;
    case mouse_tracking::button_event: return !motion || press;
    case mouse_tracking::any_event: return true;
    default: return false; // off, and 3, which is reserved
    }
}

int mouse_button_code(const mouse_event& event) {
    int code = 3; // a release or a move with no button held
    if (event.flags & mouse_press)
        code = event.button;
    else if (event.button == mouse_wheel_up)
        code = 64;
    else if (event.button == mouse_wheel_down)
        code = 65;
    return code + modifier_bits(event) + (event.flags & mouse_motion ? 32 : 0);
}

std::optional<std::string> encode_mouse(const mouse_event& event, mouse_format format) {
    const int cb = mouse_button_code(event);
    switch (format) {
    case mouse_format::bytes:
        return "\x1b[M" + std::string(1, char(cb + 32)) + position_byte(event.col) +
               position_byte(event.row);
    case mouse_format::utf8:
        return "\x1b[M" + std::string(1, char(cb + 32)) + position_utf8(event.col) +
               position_utf8(event.row);
    case mouse_format::sgr:
        // SGR names the released button and ends a release with "m".
        if (is_release(event))
            return "\x1b[<" + decimal_report(event.button + modifier_bits(event), event) + 'm';
        return "\x1b[<" + decimal_report(cb, event) + 'M';
    case mouse_format::urxvt: return "\x1b[" + decimal_report(cb + 32, event) + 'M';
    default: return std::nullopt;
    }
}

std::optional<std::string> mouse_report(mouse_event event, mouse_tracking mode,
                                        mouse_format format) {
    if (!mouse_wanted(event, mode)) return std::nullopt;
    return encode_mouse(event, format);
}

bool report_mouse(terminal_screen& screen, send_queue& queue, const mouse_event& event) {
    mouse_event on_screen = event;
    const int capacity = screen.capacity();
    const int ring = screen.oldest_line() + event.row - screen.top_line();
    on_screen.row = ((ring % capacity) + capacity) % capacity;
    auto report = mouse_report(on_screen, screen.modes.mouse_mode, screen.modes.mouse_encoding);
    return report && queue.push(std::move(*report));
}
