// SGR: plain values, the extended colour forms and the erase rendition.
#include "screen_harness.h"

#include <gtest/gtest.h>
#include <ostream>

std::ostream& operator<<(std::ostream& os, const color_spec& c) {
    return os << int(c.kind) << '(' << int(c.value[0]) << ',' << int(c.value[1]) << ','
              << int(c.value[2]) << ')';
}

std::ostream& operator<<(std::ostream& os, const cell_attributes& a) {
    return os << "{flags " << std::hex << a.flags << std::dec << ", fg " << a.fg << ", bg " << a.bg
              << '}';
}

namespace {

cell_attributes attrs(std::uint16_t flags, color_spec fg = {}, color_spec bg = {}) {
    return {flags, fg, bg};
}

const color_spec none{};

TEST(sgr, renditions) {
    const std::uint16_t all_flags = flag_bold | flag_faint | flag_italic | flag_underline |
                                    flag_blink | flag_reverse | flag_hidden | flag_crossed_out |
                                    flag_double_underline;
    struct {
        const char* sgr;
        cell_attributes expected;
    } const cases[] = {
        {"1", attrs(flag_bold)},
        {"1;2;3;4;5;7;8;9;21", attrs(all_flags)},
        {"1;2;3;4;5;7;8;9;21;22;23;24;25;27;28;29", attrs(flag_double_underline)},
        {"1;4;6;10;50;99", attrs(flag_bold | flag_underline)}, // unknown values change nothing
        {"31;42", attrs(0, color_spec::palette(1), color_spec::palette(2))},
        {"37;47", attrs(0, color_spec::palette(7), color_spec::palette(7))},
        {"90;107", attrs(0, color_spec::palette(8), color_spec::palette(15))},
        {"31;42;39;49", attrs(0)},
        {"1;31;0", attrs(0)},
        {"1;31m\033[", attrs(0)}, // an empty SGR is 0
        {"1;;4", attrs(flag_underline)},
        {">1", attrs(0)},
        {"?4", attrs(0)}, // a query of the key modifiers, not underline
        {"38;2;0;0;0", attrs(0, color_spec::direct(0, 0, 0))},
        {"38;2;0;10;20", attrs(0, color_spec::direct(0, 10, 20))}, // no colour space with ";"
        {"38:2::255:0:0", attrs(0, color_spec::direct(255, 0, 0))},
        {"38:2:0:1:2:3", attrs(0, color_spec::direct(1, 2, 3))},
        {"38:2:1:2:3", attrs(0, color_spec::direct(1, 2, 3))},
        {"48:5:196", attrs(0, none, color_spec::indexed(196))},
        {"38;5;196", attrs(0, color_spec::indexed(196))},
        {"38;5;300", attrs(0, color_spec::indexed(44))}, // low 8 bits
        {"48;2;256;257;511", attrs(0, none, color_spec::direct(0, 1, 255))},
        {"38;1;31", attrs(flag_bold, color_spec::palette(1))},
        {"38;5", attrs(0)}, // unfinished
        {"38;5;1;4", attrs(flag_underline, color_spec::indexed(1))},
        {"38;5;1;48;5;2", attrs(0, color_spec::indexed(1), color_spec::indexed(2))},
        {"38;4;5;7", attrs(flag_underline, color_spec::indexed(7))}, // 5 joins the form
        {"38:5;1", attrs(flag_bold)}, // a ":" form ends with its field
        {"38:5:9:1", attrs(flag_bold, color_spec::indexed(9))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sgr);
        screen_harness h;
        h.feed(std::string("\033[") + c.sgr + "mx");
        EXPECT_EQ(h.attributes_at(0, 0), c.expected);
    }
}

TEST(sgr, applies_on_top_of_the_current_rendition) {
    screen_harness h;
    h.feed("\033[1m\033[3");
    h.feed("1mx\033[44my");
    EXPECT_EQ(h.attributes_at(0, 0), attrs(flag_bold, color_spec::palette(1)));
    EXPECT_EQ(h.attributes_at(0, 1),
              attrs(flag_bold, color_spec::palette(1), color_spec::palette(4)));
}

TEST(sgr, erases_paint_with_the_whole_rendition) {
    screen_harness h;
    h.feed("abc\033[7;44m\033[2J\033[0m\033[2;1Hd\033[1;41m\033[K");
    const cell_attributes reverse_blue = attrs(flag_reverse, none, color_spec::palette(4));
    EXPECT_EQ(h.attributes_at(0, 0), reverse_blue);
    EXPECT_EQ(h.cell(0, 0).ch, 0);
    EXPECT_EQ(h.attributes_at(24, 79), reverse_blue);
    EXPECT_EQ(h.attributes_at(1, 0), attrs(0));
    EXPECT_EQ(h.attributes_at(1, 1), attrs(flag_bold, none, color_spec::palette(1)));
}

} // namespace
