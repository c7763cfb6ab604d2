#pragma once
// The terminal block of a host record: how a session's screen looks and
// decodes. The colours are resolved from the colour scheme when a session
// is prepared and are never stored.

#include "highlight_rules.h"
#include "key_encoder.h"

#include <array>
#include <cstdint>
#include <string>

struct terminal_settings {
    std::string console_type = "xterm-256color"; // "xterm-256color", "xterm", "vt100" or "linux"
    std::string color_scheme = "Tango";
    std::string font_name;     // empty: the system's fixed-pitch font
    int font_size = 10;        // points
    int code_page = 65001;     // 65001 UTF-8, 0 system (GBK), 936 GBK, 950 Big5
    int cursor_type = 2;       // 0 vertical bar, 1 horizontal bar, 2 block
    int cursor_interval = 500; // ms
    int scrollback = 1000;     // lines
    key_mode keys = key_mode::xterm;
    bool alt_sends_escape = true;  // false leaves Alt combinations to the menus
    bool keep_host_title = false;  // the tab shows the host's name even when the host sets a title
    bool clipboard_writes = false; // the host may write the clipboard (OSC 52)
    highlight_settings highlights;

    // Resolved from the colour scheme.
    bool ansi_colors = true;
    bool bold_as_bright = true; // bold text in colours 0-7 shows their bright forms
    colorref foreground = 0;
    colorref background = 0;
    std::array<colorref, 16> palette{};
};
