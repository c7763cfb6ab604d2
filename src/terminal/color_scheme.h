#pragma once
// The two colour records a session's look is made of: a scheme gives the
// default foreground and background and says whether SGR colours are shown;
// a plan is the 16-colour palette those SGR colours come from.

#include "terminal_settings.h"

#include <array>
#include <string>

using ansi_palette = std::array<colorref, 16>; // 0-7 normal, 8-15 their bright forms

struct ansi_color_plan {
    std::string name;
    ansi_palette colors{};
    friend bool operator==(const ansi_color_plan&, const ansi_color_plan&) = default;
};

struct color_scheme {
    std::string name;
    colorref foreground = 0;
    colorref background = 0;
    bool ansi_color_mode = false; // off: every SGR colour shows as the foreground
    std::string plan_name;
    bool bold_as_bright = true; // bold text in colours 0-7 takes their bright forms 8-15
    friend bool operator==(const color_scheme&, const color_scheme&) = default;
};
