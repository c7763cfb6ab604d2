// Escape sequences: the ANSI and VT52 sets and character-set designation.
#include "charsets.h"
#include "reports.h"
#include "terminal_screen.h"
#include "vt_parser.h"

#include <algorithm>
#include <cstring>

namespace {

// NEL.
void next_line(terminal_screen& screen) {
    screen.line_feed();
    screen.carriage_return();
}

int byte_value(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

// p[0] is ESC.
std::size_t vt_parser::parse_sequence(const char* p, const char* end) {
    if (end - p < 2) return incomplete;
    switch (p[1]) {
    case '[': return parse_csi(p, 2, end);
    case ']': return begin_string(string_kind::os_command);
    case 'E': next_line(screen_); return 2;
    case 'M': screen_.reverse_index(); return 2;
    case 'P': return begin_string(string_kind::device_control);
    // SOS, PM and APC strings mean nothing here, but are not text either.
    case 'X':
    case '^':
    case '_': return begin_string(string_kind::ignored);
    // SS2, SS3, SPA, EPA and a lone ST.
    case 'N':
    case 'O':
    case 'V':
    case 'W':
    case '\\': return 2;
    default: break;
    }
    return screen_.modes.vt52_mode ? parse_vt52(p, end) : parse_ansi(p, end);
}

std::size_t vt_parser::parse_vt52(const char* p, const char* end) {
    switch (p[1]) {
    case '<': screen_.modes.vt52_mode = false; return 2;
    case 'A': screen_.cursor_up(1); return 2;
    case 'B': screen_.cursor_down(1); return 2;
    case 'C': screen_.cursor_forward(1); return 2;
    case 'D': screen_.backspace(); return 2;
    case 'F': screen_.g[screen_.gl_shift] = charset_dec_graphics; return 2;
    case 'G': screen_.g[screen_.gl_shift] = charset_ascii; return 2;
    case 'H': screen_.set_cursor(0, 0); return 2;
    case 'I': screen_.reverse_index(); return 2;
    case 'J': screen_.erase_display(0); return 2;
    case 'K': screen_.erase_line(0); return 2;
    case 'Y':
        if (end - p < 4) return incomplete;
        screen_.set_cursor(byte_value(p[3]) - 32, byte_value(p[2]) - 32);
        return 4;
    case 'Z': reply(vt52_identify()); return 2;
    default: return parse_escape(p, end);
    }
}

std::size_t vt_parser::parse_ansi(const char* p, const char* end) {
    switch (p[1]) {
    case 'D': screen_.line_feed(); return 2; // IND
    case 'H':
        screen_.set_tab_stop();
        return 2; // HTS
    // The VT52 commands mean nothing here; after ESC Y its two bytes are text.
    case '<':
    case 'A':
    case 'B':
    case 'C':
    case 'F':
    case 'G':
    case 'I':
    case 'J':
    case 'K':
    case 'Y':
    case 'Z': return 2;
    default: return parse_escape(p, end);
    }
}

std::size_t vt_parser::parse_escape(const char* p, const char* end) {
    switch (p[1]) {
    case '7': screen_.save_cursor(); return 2;    // DECSC
    case '8': screen_.restore_cursor(); return 2; // DECRC
    case '=': screen_.modes.keypad_app = true; return 2;
    case '>': screen_.modes.keypad_app = false; return 2;
    case 'c':
        full_reset();
        return 2; // RIS
    // The locking shifts and the like are not supported.
    case '6':
    case '9':
    case 'l':
    case 'm':
    case 'n':
    case 'o':
    case '|':
    case '}':
    case '~': return 2;
    default: break;
    }
    if (end - p < 3) return incomplete;
    switch (p[1]) {
    case '#':
        if (p[2] == '8') screen_.alignment_test(); // DECALN
        return 3;
    case '(': designate(0, p[2]); return 3;
    case ')': designate(1, p[2]); return 3;
    case '*': designate(2, p[2]); return 3;
    case '+': designate(3, p[2]); return 3;
    default: return 3;
    }
}

void vt_parser::full_reset() {
    screen_.full_reset();
    last_char_ = 0;
}

void vt_parser::designate(int slot, char final_byte) {
    if (const int designation = charset_designation(final_byte); designation >= 0)
        screen_.g[slot] = designation;
}
