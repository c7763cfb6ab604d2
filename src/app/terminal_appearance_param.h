#pragma once
// The "TerminalAppearance" section: the look of the terminal view, and the
// console type, colour scheme and cursor that new sessions start with. Its
// children are the ANSI palettes and the colour schemes.

#include "platform/parameter.h"

#include <string>

class terminal_appearance_param : public parameter {
  public:
    terminal_appearance_param() : parameter("TerminalAppearance") {}

    bool save_fields(pugi::xml_node element) const override;
    // Brings values from the document within the limits below.
    bool load_fields(pugi::xml_node element) override;

    static constexpr unsigned max_margin = 100;
    static constexpr unsigned min_columns = 20;
    static constexpr unsigned max_line_spacing = 50;
    static constexpr unsigned max_cursor_type = 2;
    static constexpr unsigned min_cursor_interval = 100;

    int terminal_margin = 3; // pixels around the text
    int max_column = 256;
    int line_spacing = 0;      // extra pixels between lines at 96 dpi
    bool indicate_size = true; // rows and columns in the status bar
    int cursor_type = 2;       // 0 vertical bar, 1 horizontal bar, 2 block
    int cursor_interval = 500; // blink interval, ms
    std::string default_color_scheme = "Tango";
    std::string default_console_type = "xterm-256color";
};
