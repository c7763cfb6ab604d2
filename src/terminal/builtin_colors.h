#pragma once
// The plans and schemes every configuration starts with. A loaded document
// may change their colours but never removes them, and the colour dialogs
// use these tables to reset a built-in plan and to refuse deleting one.

#include "color_scheme.h"

#include <algorithm>
#include <array>
#include <string_view>

struct builtin_plan {
    std::string_view name;
    ansi_palette colors;

    ansi_color_plan record() const { return {std::string(name), colors}; }
};

struct builtin_scheme {
    std::string_view name;
    colorref foreground;
    colorref background;
    bool ansi_color_mode;
    std::string_view plan_name;

    color_scheme record() const {
        return {std::string(name),      foreground, background, ansi_color_mode,
                std::string(plan_name), true};
    }
};

// The first entry of each table is the fallback for a name that is not found.
// A plan lists entries 0-7 on one line and their bright forms on the next.
// clang-format off
inline constexpr std::array<builtin_plan, 8> builtin_plans{{
    {"VGA",
     {0x000000, 0x0000AA, 0x00AA00, 0x0055AA, 0xAA0000, 0xAA00AA, 0xAAAA00, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}},
    {"CMD",
     {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}},
    {"Terminal.app",
     {0x000000, 0x2136C2, 0x24BC25, 0x27ADAD, 0xE12E49, 0xD338D3, 0xC8BB33, 0xCDCCCB,
      0x838381, 0x1F39FC, 0x22E731, 0x23ECEA, 0xFF3358, 0xF835F9, 0xF0F014, 0xEBEBE9}},
    {"PuTTY",
     {0x000000, 0x0000BB, 0x00BB00, 0x00BBBB, 0xBB0000, 0xBB00BB, 0xBBBB00, 0xBBBBBB,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}},
    {"mIRC",
     {0x000000, 0x00007F, 0x009300, 0x007FFC, 0x7F0000, 0x9C009C, 0x939300, 0xD2D2D2,
      0x7F7F7F, 0x0000FF, 0x00FC00, 0x00FFFF, 0xFC0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}},
    {"xterm",
     {0x000000, 0x0000CD, 0x00CD00, 0x00CDCD, 0xEE0000, 0xCD00CD, 0xCDCD00, 0xE5E5E5,
      0x7F7F7F, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF5C5C, 0xFF00FF, 0xFFFF00, 0xFFFFFF}},
    {"Charcoal",
     {0x1E1E1E, 0x6060FF, 0x6CB10E, 0x12BEBE, 0xBE9612, 0xFF4DFF, 0xEFCC54, 0xCCCCCC,
      0x808080, 0x8080FF, 0x93ED18, 0x12DCDE, 0xE9BA1B, 0xFF7DFF, 0xF4DD8E, 0xCCCCCC}},
    {"Tango",
     {0x36342E, 0x0000CC, 0x069A4E, 0x00A0C4, 0xA46534, 0x785075, 0x9A9806, 0xCFD7D3,
      0x535755, 0x2929EF, 0x34E23C, 0x4FE9FC, 0xCF9F72, 0xA87FAD, 0xE2E234, 0xECEEEE}},
}};
// clang-format on

inline constexpr std::array<builtin_scheme, 5> builtin_schemes{{
    {"Monochrome", 0x0A0A0A, 0xFAFAFA, false, "VGA"},
    {"Monochrome-Dark", 0xFAFAFA, 0x0A0A0A, false, "VGA"},
    {"Standard", 0xFAFAFA, 0x0A0A0A, true, "VGA"},
    {"Charcoal", 0xECECEC, 0x1E1E1E, true, "Charcoal"},
    {"Tango", 0xCFD7D3, 0x22092D, true, "Tango"},
}};

// The built-in entry of that exact name, or null for a plan or scheme the
// user made.
constexpr const builtin_plan* find_builtin_plan(std::string_view name) {
    auto it = std::ranges::find(builtin_plans, name, &builtin_plan::name);
    return it == builtin_plans.end() ? nullptr : &*it;
}

constexpr const builtin_scheme* find_builtin_scheme(std::string_view name) {
    auto it = std::ranges::find(builtin_schemes, name, &builtin_scheme::name);
    return it == builtin_schemes.end() ? nullptr : &*it;
}

// A built-in scheme must never fall back to another plan than the one it names.
static_assert(std::ranges::all_of(builtin_schemes, [](const builtin_scheme& s) {
    return std::ranges::count(builtin_plans, s.plan_name, &builtin_plan::name) == 1;
}));
