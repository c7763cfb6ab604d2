#pragma once
// Keyword highlighting: words or patterns of a session's output painted in
// colours of their own. The rules only change how the window paints; the
// screen, the selection's text, find and the log never see them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using colorref = std::uint32_t; // 0x00BBGGRR, red in the low byte

struct highlight_rule {
    std::string pattern; // UTF-8
    bool regex = false;  // a regular expression, else the text as it stands
    bool match_case = false;
    std::optional<colorref> foreground; // none: the text keeps its own colour
    std::optional<colorref> background;
    bool bold = false;

    bool operator==(const highlight_rule&) const = default;
};

// The rules every session starts with: the words a failing build or
// service prints.
std::vector<highlight_rule> default_highlight_rules();

struct highlight_settings {
    bool enabled = true; // the master switch: off paints no rule
    std::vector<highlight_rule> rules = default_highlight_rules();

    bool operator==(const highlight_settings&) const = default;
};
