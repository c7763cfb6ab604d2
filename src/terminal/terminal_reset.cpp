// RIS, as xterm does it: everything the host can set goes back to how a
// session starts, the visible screen is cleared, and the scrollback stays.
// The title stays too, as the tab shows it.
#include "terminal_screen.h"

void terminal_screen::full_reset() {
    modes = terminal_modes{};
    switch_screen(false);
    gl_shift = 0;
    reset_charsets();
    tabs_ = tab_stops(cols_);
    margin_top_ = margin_bottom_ = -1;
    set_attributes({});
    saved_main_ = saved_alt_ = saved_cursor{};
    if (host.colors.changed()) {
        host.colors.reset_palette();
        for (const int which :
             {color_table::foreground, color_table::background, color_table::cursor})
            host.colors.reset_special(which);
        host.changes |= host_state::color_change;
    }
    erase_display(2);
    set_cursor(0, 0);
}

void terminal_screen::soft_reset() {
    const terminal_modes start;
    modes.insert_mode = start.insert_mode;
    modes.origin_mode = start.origin_mode;
    modes.autowrap = start.autowrap;
    modes.cursor_keys_app = start.cursor_keys_app;
    modes.keypad_app = start.keypad_app;
    modes.cursor_visible = start.cursor_visible;
    modes.cursor_style = start.cursor_style;
    gl_shift = 0;
    reset_charsets();
    margin_top_ = margin_bottom_ = -1;
    set_attributes({});
    saved() = saved_cursor{};
}
