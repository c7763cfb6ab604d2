// Mouse tracking: which events a mode reports and how each encoding writes
// them.

#include "mouse_encoder.h"

#include "send_queue.h"
#include "terminal_screen.h"

namespace {

// Only the named modes report; any other number (3 is reserved) reports nothing.
bool tracking(mouse_tracking mode) {
    switch (mode) {
    case mouse_tracking::x10:
    case mouse_tracking::normal:
    case mouse_tracking::button_event:
    case mouse_tracking::any_event: return true;
    default: return false;
    }
}

// The coordinate encodings write a cell position as a character; the wide
// one is a UTF-16 unit written as UTF-8, so large positions still fit.
std::string utf8_unit(int value) {
    auto unit = static_cast<std::uint16_t>(value);
    std::string out;
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        out += char(0xC0 | (unit >> 6));
        out += char(0x80 | (unit & 0x3F));
    } else {
        out += char(0xE0 | (unit >> 12));
        out += char(0x80 | ((unit >> 6) & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
    return out;
}

// "cb;col;rowM" with 1-based positions, for the encodings that write numbers.
std::string decimal_report(int cb, const mouse_event& event) {
    return std::to_string(cb) + ';' + std::to_string(event.col + 1) + ';' +
           std::to_string(event.row + 1) + 'M';
}

} // namespace

// Releases carry no press bit, so X10 never wants them and the other modes do.
bool mouse_wanted(const mouse_event& event, mouse_tracking mode) {
    if (!tracking(mode)) return false;
    if (mode == mouse_tracking::x10)
        return (event.flags & mouse_press) && event.button <= mouse_right;
    return event.button <= mouse_wheel_down;
}

int mouse_button_code(const mouse_event& event) {
    int code = 3; // a release does not say which button
    if (event.flags & mouse_press)
        code = event.button;
    else if (event.button == mouse_wheel_up)
        code = 64;
    else if (event.button == mouse_wheel_down)
        code = 65;
    if (event.flags & mouse_shift) code += 4;
    if (event.flags & mouse_alt) code += 8;
    if (event.flags & mouse_ctrl) code += 16;
    if (event.flags & mouse_motion) code += 32;
    return code;
}

std::optional<std::string> encode_mouse(const mouse_event& event, mouse_format format) {
    const int cb = mouse_button_code(event);
    switch (format) {
    case mouse_format::bytes:
        return std::string{
            '\x1b', '[', 'M', char(cb + 32), char(event.col + 33), char(event.row + 33)};
    case mouse_format::utf8:
        return "\x1b[M" + utf8_unit(cb + 32) + utf8_unit(event.col + 33) +
               utf8_unit(event.row + 33);
    case mouse_format::sgr: return "\x1b[<" + decimal_report(cb, event);
    case mouse_format::urxvt: return "\x1b[" + decimal_report(cb + 32, event);
    default: return std::nullopt;
    }
}

std::optional<std::string> mouse_report(mouse_event event, mouse_tracking mode,
                                        mouse_format format) {
    if (!tracking(mode)) return std::nullopt;
    if (mode == mouse_tracking::x10) {
        // X10 knows presses only, without modifiers; a drag repeats the press.
        if (!(event.flags & mouse_press) || event.button > mouse_right) return std::nullopt;
        event.flags = mouse_press;
    } else {
        if (event.button > mouse_wheel_down) return std::nullopt;
        // Only button-event tracking tells a drag from a click; the others
        // report each step of a drag as another press.
        if (mode != mouse_tracking::button_event || !(event.flags & mouse_press))
            event.flags &= ~mouse_motion;
    }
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
