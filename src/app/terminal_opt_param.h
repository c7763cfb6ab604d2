#pragma once
// The "TerminalOptions" section: how the terminal view pastes, selects and
// treats the mouse pointer.

#include "platform/parameter.h"

class terminal_opt_param : public parameter {
  public:
    terminal_opt_param() : parameter("TerminalOptions") {}

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;

    bool prompt_multiline_paste = true; // ask before pasting more than paste_lines lines
    int paste_lines = 5;
    bool select_copy = true;   // selecting copies to the clipboard
    bool right_paste = true;   // the right button pastes
    bool hide_on_type = true;  // typing hides the mouse pointer
    bool whole_select = true;  // Shift with a double click selects the line
    bool expand_select = true; // Ctrl with a double click expands the selection
    // The keys the terminal view keeps for itself.
    bool copy_paste_keys = true;  // Ctrl+Shift+C and Ctrl+Shift+V
    bool zoom_keys = true;        // Ctrl+Plus, Ctrl+Minus and Ctrl+0
    bool scroll_keys = true;      // Shift with Page Up, Page Down, Home and End
    bool full_screen_key = false; // F11 toggles full screen instead of reaching the host
};
