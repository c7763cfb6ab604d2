#include "terminal/resolve_color.h"

#include <gtest/gtest.h>

TEST(ResolveColor, EveryKind) {
    ansi_palette palette{};
    for (int i = 0; i < 16; ++i)
        palette[i] = 0x100 + i; // all distinct, none a cube colour
    struct row {
        color_spec spec;
        std::optional<colorref> color;
    };
    const row rows[] = {
        {color_spec::palette(0), 0x100},
        {color_spec::palette(7), 0x107},
        {color_spec::palette(8), 0x108},
        {color_spec::palette(15), 0x10F},
        {color_spec::indexed(0), 0x100},
        {color_spec::indexed(15), 0x10F},
        {color_spec::indexed(16), 0x000000},
        {color_spec::indexed(196), 0x0000FF},              // red 0xFF, green 0, blue 0
        {color_spec::indexed(21), 0xFF0000},               // blue
        {color_spec::indexed(16 + 36 + 12 + 3), 0xAF875F}, // red 5F, green 87, blue AF
        {color_spec::indexed(231), 0xFFFFFF},
        {color_spec::indexed(232), 0x080808},
        {color_spec::indexed(244), 0x808080},
        {color_spec::indexed(255), 0xEEEEEE},
        {color_spec::direct(0x12, 0x34, 0x56), 0x563412}, // red in the low byte
        {color_spec{}, std::nullopt},
        {color_spec{19, {1, 2, 3}}, std::nullopt},
        {color_spec{0xFF, {1, 2, 3}}, std::nullopt},
    };
    for (const row& r : rows)
        EXPECT_EQ(resolve_color(r.spec, palette), r.color)
            << "kind " << int{r.spec.kind} << " value " << int{r.spec.value[0]};
}
