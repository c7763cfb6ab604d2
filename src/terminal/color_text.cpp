#include "color_text.h"

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

constexpr int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// A "0x" goes with the number even when no digit follows it: it then reads
// as 0, which is how the C library's "%x" has always taken it.
bool take_hex_prefix(std::string_view& text) {
    if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
    text.remove_prefix(2);
    return true;
}

// Reads one "#%x" from the front of `text` and moves past it.
std::optional<colorref> read_color(std::string_view& text) {
    if (!take(text, '#')) return std::nullopt;
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    const bool negative = take(text, '-');
    if (!negative) take(text, '+');
    bool any_digit = take_hex_prefix(text);
    colorref value = 0;
    for (; !text.empty() && hex_value(text.front()) >= 0; text.remove_prefix(1)) {
        value = (value << 4) | static_cast<colorref>(hex_value(text.front()));
        any_digit = true;
    }
    if (!any_digit) return std::nullopt;
    return negative ? 0u - value : value;
}

} // namespace

std::string format_color(colorref color) {
    std::string text = "#00000000";
    for (int i = 8; i > 0; --i, color >>= 4)
        text[i] = hex_digits[color & 0xF];
    return text;
}

std::string format_palette(const ansi_palette& colors) {
    std::string text;
    for (colorref c : colors) {
        if (!text.empty()) text += ',';
        text += format_color(c);
    }
    return text;
}

std::optional<colorref> parse_color(std::string_view text) {
    return read_color(text);
}

std::optional<ansi_palette> parse_palette(std::string_view text) {
    ansi_palette colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (i > 0 && !take(text, ',')) return std::nullopt;
        std::optional<colorref> color = read_color(text);
        if (!color) return std::nullopt;
        colors[i] = *color;
    }
    return colors;
}
