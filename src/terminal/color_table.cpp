#include "color_table.h"

#include "resolve_color.h"

#include <cstdio>

void color_table::set_scheme(colorref fg, colorref bg, const ansi_palette& palette) {
    for (int i = 0; i < 256; ++i)
        palette_[i] = *resolve_color(color_spec::indexed(static_cast<std::uint8_t>(i)), palette);
    special_ = {fg, bg, fg};
}

colorref color_table::palette(int index) const {
    return palette_changes_[index].value_or(palette_[index]);
}

colorref color_table::special_color(int which) const {
    return special_changes_[which].value_or(special_[which]);
}

ansi_palette color_table::ansi() const {
    ansi_palette colors{};
    for (int i = 0; i < 16; ++i)
        colors[i] = palette(i);
    return colors;
}

bool color_table::changed() const {
    for (const auto& c : palette_changes_)
        if (c) return true;
    for (const auto& c : special_changes_)
        if (c) return true;
    return false;
}

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One to four hex digits scaled to 0-255, as X11 does: "f" is full, "80" half.
std::optional<unsigned> component(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
        const int v = hex_value(c);
        if (v < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(v);
    }
    const unsigned max = (1u << (4 * digits.size())) - 1;
    return (value * 255 + max / 2) / max;
}

colorref rgb(unsigned r, unsigned g, unsigned b) {
    return r | g << 8 | b << 16;
}

} // namespace

std::optional<colorref> parse_x11_color(std::string_view text) {
    if (text.starts_with("rgb:")) {
        text.remove_prefix(4);
        const auto first = text.find('/');
        const auto second = first == text.npos ? text.npos : text.find('/', first + 1);
        if (second == text.npos) return std::nullopt;
        const auto r = component(text.substr(0, first));
        const auto g = component(text.substr(first + 1, second - first - 1));
        const auto b = component(text.substr(second + 1));
        if (!r || !g || !b) return std::nullopt;
        return rgb(*r, *g, *b);
    }
    if (text.starts_with('#') && text.size() > 1 && (text.size() - 1) % 3 == 0) {
        text.remove_prefix(1);
        const std::size_t n = text.size() / 3;
        const auto r = component(text.substr(0, n));
        const auto g = component(text.substr(n, n));
        const auto b = component(text.substr(2 * n, n));
        if (!r || !g || !b) return std::nullopt;
        return rgb(*r, *g, *b);
    }
    return std::nullopt;
}

std::string x11_color_text(colorref color) {
    char text[24];
    const unsigned r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    std::snprintf(text, sizeof text, "rgb:%04x/%04x/%04x", r * 257, g * 257, b * 257);
    return text;
}
