/*
 * Maps a color_spec to a packed pixel colour. Palette kinds and indexes below 16 read the session
 * palette, indexes 16-231 the 6x6x6 cube, 232-255 a grey ramp, and direct colours are taken as
 * given.
 */
#include "resolve_color.h"

#include <cstdint>

namespace {

constexpr colorref rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Red goes in the low byte, green in the next byte, and blue in bits 16-23.
    return colorref{red} | colorref{green} << 8 | colorref{blue} << 16;
}

constexpr std::uint8_t cube_levels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

colorref indexed_color(std::uint8_t index, const ansi_palette& palette) {
    if (index < 16) return palette[index];
    if (index < 232) {
        const int i = index - 16;
        // Example: index 196 gives i = 180, whose base-6 digits 5, 0, 0 give red 0xFF, green 0x00
        // and blue 0x00.
        return rgb(cube_levels[i / 36], cube_levels[i / 6 % 6], cube_levels[i % 6]);
    }
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232)); // 8, 18, ..., 238
    return rgb(grey, grey, grey);
}

} // namespace

std::optional<colorref> resolve_color(color_spec spec, const ansi_palette& palette) {
    if (spec.kind >= color_palette && spec.kind < color_palette + 16)
        return palette[spec.kind - color_palette];
    if (spec.kind == color_indexed) return indexed_color(spec.value[0], palette);
    if (spec.kind == color_direct) return rgb(spec.value[0], spec.value[1], spec.value[2]);
    // color_default, and any kind above color_direct, gets no colour.
    return std::nullopt;
}
