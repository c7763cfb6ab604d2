// The byte stream: printable runs, C0 controls, escape and VT52 sequences,
// OSC strings, the carry between chunks and the character sets.
#include "screen_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using feeding = screen_harness::feeding;

struct screen_case {
    const char* name;
    std::vector<std::string> chunks;
    std::string text;
    std::pair<int, int> cursor; // (row, column)
};

void check(const std::vector<screen_case>& cases, feeding how = feeding::headroom) {
    for (const screen_case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_harness h;
        for (const std::string& chunk : c.chunks)
            h.feed(chunk, how);
        EXPECT_EQ(h.text(), c.text);
        EXPECT_EQ(h.cursor(), c.cursor);
    }
}

const std::string a80(80, 'a');

// Text that starts `row` rows down and `col` columns in.
std::string at(int row, int col, const std::string& text) {
    return std::string(static_cast<std::size_t>(row), '\n') +
           std::string(static_cast<std::size_t>(col), ' ') + text;
}

TEST(vt_parser, printable_runs_end_at_every_control_byte) {
    // The run scanner reads eight bytes at a time: put the stop at every
    // offset, next to the bytes just inside and outside the printable range.
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        const std::string lead(static_cast<std::size_t>(k), ' ' + 1);
        screen_harness h;
        h.feed(lead + "\177~\037 \001\303\251\177_" + lead);
        EXPECT_EQ(h.row(0), lead + "~ \u00e9_" + lead);
    }
}

TEST(vt_parser, c0_controls) {
    check({
        {"BS", {"ab\bc"}, "ac", {0, 2}},
        {"BS at column 0", {"\bX"}, "X", {0, 1}},
        {"BS from the pending wrap", {a80 + "\bZ"}, std::string(78, 'a') + "Za", {0, 79}},
        {"HT", {"a\tb"}, "a       b", {0, 9}},
        {"LF, VT and FF keep the column", {"a\nb\vc\fd"}, "a\n b\n  c\n   d", {3, 4}},
        {"CR", {"abc\rX"}, "Xbc", {0, 1}},
        {"SO and SI alone change nothing", {"a\016b\017c"}, "abc", {0, 3}},
        {"BEL, NUL, DEL and the rest do nothing", {"a\a\0\001\034\177b"s}, "ab", {0, 2}},
        {"0x9B is text, not CSI", {"a\2332J"}, "a\ufffd2J", {0, 4}},
    });
}

TEST(vt_parser, escape_sequences) {
    check({
        {"IND", {"ab\033Dc"}, "ab\n  c", {1, 3}},
        {"NEL", {"ab\033Ec"}, "ab\nc", {1, 1}},
        {"RI on the top line scrolls down", {"a\033Mb"}, " b\na", {0, 2}},
        {"HTS", {"\033[3G\033H\r\tX"}, "  X", {0, 3}},
        {"DECSC and DECRC", {"ab\0337\033[5;5Hcd\0338X"}, "abX\n\n\n\n    cd", {0, 3}},
        {"RIS clears the screen and homes the cursor", {"a\033cb"}, "b", {0, 1}},
        {"control strings are not text", {"\033Pq\033_r\033\\s\033X\033^t\ax"}, "sx", {0, 2}},
        {"VT52 commands mean nothing in ANSI mode", {"x\033Ay\033Y!!"}, "xy!!", {0, 4}},
        {"an unknown sequence takes three bytes", {"\0331ab"}, "b", {0, 1}},
    });
}

TEST(vt_parser, alignment_test_fills_every_row_and_keeps_the_cursor) {
    screen_harness h;
    h.feed("\033[3;4H\033#");
    h.feed("8"); // cut between its bytes, too
    for (int r : {0, 24})
        EXPECT_EQ(h.row(r), std::string(80, 'E'));
    EXPECT_EQ(h.cursor(), std::make_pair(2, 3));
}

TEST(vt_parser, keypad_modes) {
    screen_harness h;
    h.feed("\033=");
    EXPECT_TRUE(h.screen.modes.keypad_app);
    h.feed("\033>");
    EXPECT_FALSE(h.screen.modes.keypad_app);
}

TEST(vt_parser, vt52_mode) {
    const std::string vt52 = "\033[?2l";
    check({
        {"cursor keys", {vt52 + "\033[5;5H\033A\033C\033C\033D\033B\033B"}, "", {5, 5}},
        {"erase to end of line and screen, home",
         {"abc\r\nabc\r\nabc" + vt52 + "\033[2;2H\033K\033[3;3H\033J\033H"},
         "abc\na\nab",
         {0, 0}},
        {"ESC Y addresses row and column from 32", {vt52 + "\033Y%0X"}, at(5, 16, "X"), {5, 17}},
        {"reverse index, NEL and RI", {vt52 + "a\033Ib\033Ec\033Md"}, " d\nc", {0, 2}},
        {"graphics set on and off", {vt52 + "q\033Fq\033Gq"}, "q\u2500q", {0, 3}},
        {"ESC < returns to ANSI mode", {vt52 + "\033<\033Ax"}, "x", {0, 1}},
        {"CSI works in both modes", {vt52 + "\033[3Cx"}, "   x", {0, 4}},
    });
}

TEST(vt_parser, vt52_identify_and_decanm) {
    screen_harness h;
    h.feed("\033(0\033[?2l\033Z");
    EXPECT_TRUE(h.screen.modes.vt52_mode);
    EXPECT_EQ(h.replies(), "\033/Z");
    h.feed("\033[?2hq"); // DECANM set also brings back US ASCII
    EXPECT_FALSE(h.screen.modes.vt52_mode);
    EXPECT_EQ(h.row(0), "q");
}

TEST(vt_parser, osc_strings) {
    const std::string long_osc = "\033]0;" + std::string(200, 't');
    check({
        {"ended by BEL", {"\033]0;title\aabc"}, "abc", {0, 3}},
        {"ended by ST", {"\033]0;title\033\\abc"}, "abc", {0, 3}},
        {"ST split across chunks", {"\033]0;title\033", "\\abc"}, "abc", {0, 3}},
        {"another ESC breaks it off and acts", {"\033]0;title\033[2Cabc"}, "  abc", {0, 5}},
        {"split across chunks", {"\033]0;ti", "tle\aok"}, "ok", {0, 2}},
        {"longer than a carry: still one string", {long_osc, "tail\a after"}, " after", {0, 6}},
    });
}

TEST(vt_parser, carry_between_chunks) {
    const std::string long_csi = "\033[" + std::string(200, '1');
    const std::vector<screen_case> cases = {
        {"ESC | [2J", {"abc\033", "[2J"}, "", {0, 3}},
        {"CSI cut in the parameters", {"\033[1", "0;1", "2Hx"}, at(9, 11, "x"), {9, 12}},
        {"ESC ( | 0", {"\033(", "0q"}, "\u2500", {0, 1}},
        {"ESC Y cut", {"\033[?2l\033Y%", "0X"}, at(5, 16, "X"), {5, 17}},
        {"a CSI past 200 bytes is lost, its tail shows", {long_csi, ";5Hxy"}, ";5Hxy", {0, 5}},
        {"a control inside a carried CSI acts once", {"ab\033[1\n", "Cc"}, "ab\n   c", {1, 4}},
    };
    for (feeding how : {feeding::headroom, feeding::copy}) {
        SCOPED_TRACE(how == feeding::copy ? "copy" : "headroom");
        check(cases, how);
    }
}

TEST(vt_parser, a_control_inside_a_csi_acts_before_it) {
    check({{"BS then CUF", {"abc\033[1\bCx"}, "abcx", {0, 4}}});
}

// Every split of a text holding 2-, 3- and 4-byte characters decodes whole.
TEST(vt_parser, utf8_split_at_every_byte) {
    const std::string bytes = "a\303\251\344\270\255\360\237\230\200b";
    const std::string shown = "a\u00e9\u4e2d\U0001F600b";
    for (feeding how : {feeding::headroom, feeding::copy}) {
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            SCOPED_TRACE(i);
            screen_harness h;
            h.feed({std::string_view(bytes).substr(0, i), std::string_view(bytes).substr(i)}, how);
            EXPECT_EQ(h.row(0), shown);
            EXPECT_EQ(h.cursor(), std::make_pair(0, 7)); // the ideograph and the emoji are wide
        }
        screen_harness one_by_one;
        for (char c : bytes)
            one_by_one.feed(std::string(1, c), how);
        EXPECT_EQ(one_by_one.row(0), shown);
    }
}

TEST(vt_parser, cut_character_before_a_control_is_replaced) {
    check({{"lead byte then LF", {"a\344", "\nb"}, "a\ufffd\n  b", {1, 3}}});
}

TEST(vt_parser, double_byte_code_pages_split_between_chunks) {
    struct {
        unsigned code_page;
        std::string bytes;
        std::string shown;
    } const cases[] = {
        {platform::cp_gbk, "\326\320\316\304", "\u4e2d\u6587"},
        {platform::cp_system, "x\326\320", "x\u4e2d"},
        {platform::cp_big5, "\244\244\244\345", "\u4e2d\u6587"},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i <= c.bytes.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.code_page) + " split at " + std::to_string(i));
            screen_harness h(25, 80, c.code_page);
            h.feed({std::string_view(c.bytes).substr(0, i), std::string_view(c.bytes).substr(i)});
            EXPECT_EQ(h.row(0), c.shown);
        }
    }
}

TEST(vt_parser, character_sets) {
    check({
        {"G0 DEC graphics", {"\033(0lqqk"}, "\u250c\u2500\u2500\u2510", {0, 4}},
        {"graphics map only 0x60-0x7E", {"\033(0A_`~"}, "A_\u25c6\u00b7", {0, 4}},
        {"SO with G1 still US ASCII", {"\016q"}, "q", {0, 1}},
        {"SO and SI with G1 designated", {"\033)0\016q\017q"}, "\u2500q", {0, 2}},
        {"UK", {"\033(A#\033(B#"}, "\u00a3#", {0, 2}},
        {"an unknown set leaves the designation", {"\033(0\033(Zq"}, "\u2500", {0, 1}},
        {"G2 and G3 are never invoked", {"\033*0\033+0q"}, "q", {0, 1}},
        {"DECRC restores the GL set", {"\033(0\0337\033(B\0338q"}, "\u2500", {0, 1}},
        {"REP translates again", {"\033(0q\033[3b"}, "\u2500\u2500\u2500\u2500", {0, 4}},
    });
}

// Control strings are consumed whole wherever the chunks cut them; the
// rest of the chunk after one is text again.
TEST(vt_parser, control_strings_cut_across_chunks) {
    const std::string long_body(10000, 'a');
    const struct {
        const char* name;
        std::vector<std::string> chunks;
        std::string text;
        std::string reply;
    } cases[] = {
        {"request cut everywhere", {"x\033", "P$", "q", "m\033", "\\y"}, "xy", "\033P1$r0m\033\\"},
        {"ended by BEL", {"\033P$qr", "\ay"}, "y", "\033P1$r1;25r\033\\"},
        {"another sequence ends it", {"\033Pabc\033", "[2Cy"}, "  y", ""},
        {"longer than the cap", {"\033P", long_body, long_body, "\033\\z"}, "z", ""},
        {"controls inside are data", {"\033Pa\r\nb\033\\c"}, "c", ""},
        {"SOS, PM and APC", {"\033Xs", "\033\\\033^p\033\\\033_a", "pc\ab"}, "b", ""},
    };
    for (const auto& c : cases) {
        for (feeding how : {feeding::headroom, feeding::copy}) {
            SCOPED_TRACE(c.name);
            screen_harness h;
            for (const std::string& chunk : c.chunks)
                h.feed(chunk, how);
            EXPECT_EQ(h.text(), c.text);
            EXPECT_EQ(h.replies(), c.reply);
        }
    }
}

// RIS puts back what the host can set and clears the screen, as xterm
// does; the scrollback stays.
TEST(vt_parser, full_reset) {
    screen_harness h(5, 20);
    h.feed("old1\r\nold2\r\nold3\r\nold4\r\nold5\r\nold6");
    h.feed("\033[?1h\033=\033[4h\033[20h\033[?7l\033[?5h\033[?1000h\033[?1006h\033[?25l"
           "\033[2 q\033)0\016\033[3g\033[2;4r\033[?6h\033[1;31m\0337\033[?1049h\033[3;3H");
    h.feed("\033c");
    const terminal_modes& m = h.screen.modes;
    EXPECT_FALSE(h.screen.on_alternate_screen());
    EXPECT_FALSE(m.cursor_keys_app || m.keypad_app || m.insert_mode || m.newline_mode ||
                 m.origin_mode);
    EXPECT_TRUE(m.autowrap && m.cursor_visible);
    EXPECT_EQ(m.reverse_video, -1);
    EXPECT_EQ(m.mouse_mode, mouse_tracking::off);
    EXPECT_EQ(m.mouse_encoding, mouse_format::bytes);
    EXPECT_EQ(m.cursor_style, 0);
    EXPECT_EQ(h.screen.gl_shift, 0);
    EXPECT_EQ(h.screen.g[1], charset_ascii);
    EXPECT_EQ(h.screen.scroll_region(), std::make_pair(1, 5));
    EXPECT_EQ(h.screen.current_attributes(), cell_attributes{});
    EXPECT_EQ(h.text(), "");
    EXPECT_EQ(h.cursor(), std::make_pair(0, 0));
    EXPECT_EQ(h.screen.stored_lines(), 6);
    h.feed("\tq\0338x"); // tab stops every 8 columns; the saved cursor is home
    EXPECT_EQ(h.row(0), "x       q");
}

// DECSTR puts back the modes, the caret the user chose, the rendition and
// the margins, and leaves the text, the cursor and the screen in use alone.
// The same final byte with another intermediate is not a reset.
TEST(vt_parser, soft_reset) {
    screen_harness h(5, 20);
    h.feed("\033[?1049h\033[?1h\033=\033[4h\033[?7l\033[?6h\033[?25l\033[6 q\033[1;31m"
           "\033[2;4r\033[1;1H\0337\033[3;5Hab\033)0\016");
    h.feed("\033[\"p\033[$p"); // DECSCL, DECRQM: not resets
    EXPECT_EQ(h.screen.modes.cursor_style, 6);
    h.feed("\033[!p");
    const terminal_modes& m = h.screen.modes;
    EXPECT_FALSE(m.cursor_keys_app || m.keypad_app || m.insert_mode || m.origin_mode);
    EXPECT_TRUE(m.autowrap && m.cursor_visible);
    EXPECT_EQ(m.cursor_style, 0);
    EXPECT_EQ(h.screen.gl_shift, 0);
    EXPECT_EQ(h.screen.current_attributes(), cell_attributes{});
    EXPECT_EQ(h.screen.scroll_region(), std::make_pair(1, 5));
    EXPECT_TRUE(h.screen.on_alternate_screen());
    EXPECT_EQ(h.cursor(), std::make_pair(3, 6)); // placed in origin mode, it stays
    EXPECT_EQ(h.row(3), "    ab");
    h.feed("\0338x"); // the saved cursor is home
    EXPECT_EQ(h.row(0), "x");
}

} // namespace
