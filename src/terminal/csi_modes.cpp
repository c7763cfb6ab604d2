// SM / RM: the ANSI and DEC private modes.
#include "csi.h"
#include "terminal_screen.h"

#include <optional>

namespace {

void set_ansi_mode(terminal_screen& screen, unsigned mode, bool set) {
    switch (mode) {
    case 4: screen.modes.insert_mode = set; break;   // IRM
    case 20: screen.modes.newline_mode = set; break; // LNM
    default: break;
    }
}

// DECANM: leaving VT52 mode also brings every set back to US ASCII.
void set_ansi_compatible(terminal_screen& screen, bool set) {
    if (set) screen.reset_charsets();
    screen.modes.vt52_mode = !set;
}

// Mode 1049 saves the cursor before entering and restores it after leaving.
void alternate_screen_with_cursor(terminal_screen& screen, bool set) {
    if (set) screen.save_cursor_mode(true);
    screen.switch_screen(set);
    if (!set) screen.save_cursor_mode(false);
}

// Resetting any mouse mode switches reporting off, whichever one was
// active; resetting any format brings back the default bytes.
template <class Mode> Mode mouse_value(bool set, Mode value) {
    return set ? value : Mode{};
}

void set_dec_mode(terminal_screen& screen, unsigned mode, bool set) {
    terminal_modes& m = screen.modes;
    switch (mode) {
    case 1: m.cursor_keys_app = set; break;
    case 2: set_ansi_compatible(screen, set); break;
    case 3: screen.set_columns(set ? 132 : 80); break;
    case 5: m.reverse_video = set ? 1 : 0; break;
    case 6: screen.set_origin_mode(set); break;
    case 7: m.autowrap = set; break;
    case 25: m.cursor_visible = set; break;
    case 9: m.mouse_mode = mouse_value(set, mouse_tracking::x10); break;
    case 1000: m.mouse_mode = mouse_value(set, mouse_tracking::normal); break;
    case 1002: m.mouse_mode = mouse_value(set, mouse_tracking::button_event); break;
    case 1003: m.mouse_mode = mouse_value(set, mouse_tracking::any_event); break;
    case 1005: m.mouse_encoding = mouse_value(set, mouse_format::utf8); break;
    case 1006: m.mouse_encoding = mouse_value(set, mouse_format::sgr); break;
    case 1015: m.mouse_encoding = mouse_value(set, mouse_format::urxvt); break;
    case 1004: m.focus_events = set; break;
    case 1046: m.alt_allowed = set; break;
    case 1048: screen.save_cursor_mode(set); break;
    case 1049: alternate_screen_with_cursor(screen, set); break;
    case 47:
    case 1047: screen.switch_screen(set); break;
    case 2004: m.bracketed_paste = set; break;
    case 2026: m.synchronized_output = set; break;
    default: break; // cursor blinking and the like
    }
}

// Whether a DEC mode is on; nullopt for a mode this terminal does not know.
std::optional<bool> dec_mode(const terminal_screen& screen, unsigned mode) {
    const terminal_modes& m = screen.modes;
    switch (mode) {
    case 1: return m.cursor_keys_app;
    case 2: return !m.vt52_mode;
    case 3: return screen.cols() == 132;
    case 5: return m.reverse_video == 1;
    case 6: return m.origin_mode;
    case 7: return m.autowrap;
    case 9: return m.mouse_mode == mouse_tracking::x10;
    case 25: return m.cursor_visible;
    case 47:
    case 1047:
    case 1049: return screen.on_alternate_screen();
    case 1000: return m.mouse_mode == mouse_tracking::normal;
    case 1002: return m.mouse_mode == mouse_tracking::button_event;
    case 1003: return m.mouse_mode == mouse_tracking::any_event;
    case 1004: return m.focus_events;
    case 1005: return m.mouse_encoding == mouse_format::utf8;
    case 1006: return m.mouse_encoding == mouse_format::sgr;
    case 1015: return m.mouse_encoding == mouse_format::urxvt;
    case 1046: return m.alt_allowed;
    case 2004: return m.bracketed_paste;
    case 2026: return m.synchronized_output;
    default: return std::nullopt;
    }
}

std::optional<bool> ansi_mode(const terminal_screen& screen, unsigned mode) {
    switch (mode) {
    case 4: return screen.modes.insert_mode;
    case 20: return screen.modes.newline_mode;
    default: return std::nullopt;
    }
}

} // namespace

int mode_setting(const terminal_screen& screen, const csi_params& s) {
    const bool dec = s.marker() == '?';
    const auto mode = static_cast<unsigned>(s.n(0));
    const std::optional<bool> on = dec ? dec_mode(screen, mode) : ansi_mode(screen, mode);
    return on ? (*on ? 1 : 2) : 0;
}

void set_modes(terminal_screen& screen, const csi_params& s, bool set) {
    const char marker = s.marker();
    const auto apply = marker == '?' ? set_dec_mode : set_ansi_mode;
    unsigned value = 0;
    for (const char* p = s.begin + (marker ? 1 : 0);; ++p) {
        if (p == s.last || *p == ';') {
            apply(screen, value, set);
            if (p == s.last) return;
            value = 0;
        } else if (is_digit(*p)) {
            value = push_digit(value, *p);
        }
    }
}
