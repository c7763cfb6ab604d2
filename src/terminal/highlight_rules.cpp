#include "highlight_rules.h"

std::vector<highlight_rule> default_highlight_rules() {
    constexpr colorref red = 0x4040F0;    // RGB(240, 64, 64)
    constexpr colorref yellow = 0x00C0F0; // RGB(240, 192, 0)
    return {
        {"error", false, false, red, std::nullopt, true},
        {"fail", false, false, red, std::nullopt, true},
        {"warning", false, false, yellow, std::nullopt, true},
    };
}
