#pragma once
// The keys a terminal view keeps for itself instead of sending them to the
// host. Only keys that xterm's conventions leave free are taken by default
// (Shift with the paging keys, Ctrl+Shift combinations); each group can be
// switched off in the terminal options, and then the keys reach the host
// again.

#include <QKeySequence>

class QKeyEvent;

enum class view_shortcut {
    none,
    copy,        // Ctrl+Shift+C
    paste,       // Ctrl+Shift+V, Shift+Insert
    zoom_in,     // Ctrl+Plus (also Ctrl+= and the keypad's +)
    zoom_out,    // Ctrl+Minus
    zoom_reset,  // Ctrl+0
    page_up,     // Shift+Page Up: the scrollback half a page back
    page_down,   // Shift+Page Down
    scroll_top,  // Shift+Home: the oldest stored line
    scroll_end,  // Shift+End: back to the screen
    full_screen, // F11, left to the frame's command
};

// Which groups of keys the view takes.
struct shortcut_switches {
    bool copy_paste = true;   // Ctrl+Shift+C and Ctrl+Shift+V
    bool zoom = true;         // Ctrl+Plus, Ctrl+Minus, Ctrl+0
    bool scroll_keys = true;  // Shift with Page Up, Page Down, Home and End
    bool full_screen = false; // F11; off, F11 reaches the host
};

view_shortcut shortcut_of(const QKeyEvent& event, const shortcut_switches& switches);

// The key the menus show for `shortcut`; empty when it has none there.
QKeySequence menu_key(view_shortcut shortcut);
