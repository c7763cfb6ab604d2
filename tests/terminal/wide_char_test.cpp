// Characters that take two cells or none: widths, wrapping, editing around
// half a double-width character, and the text read back for copy and find.

#include "screen_harness.h"
#include "terminal/char_width.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(wide_chars, width_by_character_class) {
    struct {
        const char* what;
        char32_t ch;
        int width;
    } cases[] = {
        {"ASCII", U'A', 1},
        {"Latin with accent", U'\u00e9', 1},
        {"box drawing", U'\u2500', 1},
        {"CJK ideograph", U'\u4e2d', 2},
        {"Hangul syllable", U'\ud55c', 2},
        {"Hiragana", U'\u3042', 2},
        {"fullwidth letter", U'\uff21', 2},
        {"emoji", U'\U0001F600', 2},
        {"CJK extension B", U'\U00020000', 2},
        {"combining acute", U'\u0301', 0},
        {"zero-width joiner", U'\u200d', 0},
        {"variation selector 16", U'\ufe0f', 0},
        {"unassigned", U'\U000E0FFF', 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(char_width(c.ch), c.width) << c.what;
}

TEST(wide_chars, placed_on_two_cells_and_marks_join_their_character) {
    screen_harness h(3, 20);
    h.feed("a\xe4\xb8\xad"
           "e\xcc\x81"
           "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb"
           "b");
    // a, 中 on two cells, e with its accent, woman + ZWJ + laptop (two wide
    // characters joined by the joiner, which takes no cell), b.
    EXPECT_EQ(h.row(0), "a\u4e2de\u0301\U0001F469\u200d\U0001F4BBb");
    EXPECT_EQ(h.cursor(), std::make_pair(0, 9));
    EXPECT_EQ(h.cell(0, 1).kind, cell_wide);
    EXPECT_EQ(h.cell(0, 2).kind, cell_continuation);
    EXPECT_EQ(h.cell(0, 3).ch, U'e');
    EXPECT_EQ(h.cell(0, 8).ch, U'b');

    // A mark at the start of a line has nothing to join and is dropped.
    h.feed("\r\n\xcc\x81x");
    EXPECT_EQ(h.row(1), "x");
}

TEST(wide_chars, surrogate_pair_cut_between_two_writes_is_one_character) {
    terminal_screen screen;
    const char16_t pair[] = {0xD83D, 0xDE00};
    screen.put_text(pair, 1);
    screen.put_text(pair + 1, 1);
    EXPECT_EQ(screen.screen_text(0).substr(0, 3), u"\U0001F600 ");
    EXPECT_EQ(screen.cursor_col(), 2);
    const char16_t lone[] = {0xDC00, u'x'};
    screen.put_text(lone, 2);
    EXPECT_EQ(screen.screen_text(0).substr(0, 4), u"\U0001F600\uFFFDx");
}

TEST(wide_chars, a_wide_character_that_does_not_fit_wraps_first) {
    screen_harness h(3, 10);
    h.feed("123456789\xe4\xb8\xad");
    EXPECT_EQ(h.row(0), "123456789");
    EXPECT_EQ(h.row(1), "\u4e2d");
    EXPECT_EQ(h.cursor(), std::make_pair(1, 2));
    EXPECT_TRUE(h.screen.get_line(h.screen.top_line()).wrapped);

    screen_harness no_wrap(3, 10);
    no_wrap.feed("\033[?7l123456789\xe4\xb8\xad");
    EXPECT_EQ(no_wrap.row(0), "12345678\u4e2d") << "without auto-wrap it takes the last two cells";
    EXPECT_EQ(no_wrap.cursor(), std::make_pair(0, 10));
}

// "中文字符" fills cells 0-7; every edit that cuts one of them in half blanks both halves.
TEST(wide_chars, editing_half_a_wide_character_blanks_both_halves) {
    const std::string text = "\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6"; // 中文字符
    struct {
        const char* what;
        std::string edit;
        std::string shown;
    } cases[] = {
        {"erase the right half", "\033[1;2H\033[X", "  \u6587\u5b57\u7b26"},
        {"erase the left half", "\033[1;3H\033[X", "\u4e2d  \u5b57\u7b26"},
        {"erase to the end from a right half", "\033[1;4H\033[K", "\u4e2d"},
        {"erase to the start up to a left half", "\033[1;3H\033[1K", "    \u5b57\u7b26"},
        {"delete from a right half", "\033[1;2H\033[P", " \u6587\u5b57\u7b26"},
        {"delete a left half", "\033[1;1H\033[P", " \u6587\u5b57\u7b26"},
        {"insert into the middle", "\033[1;2H\033[@", "   \u6587\u5b57\u7b26"},
        {"insert pushes a half out", "\033[1;1H\033[2@", "  \u4e2d\u6587\u5b57"},
        {"a letter over a right half", "\033[1;2HZ", " Z\u6587\u5b57\u7b26"},
        {"a letter over a left half", "\033[1;3HZ", "\u4e2dZ \u5b57\u7b26"},
        {"a wide character over two halves", "\033[1;2H\xe6\xb5\x8b", " \u6d4b \u5b57\u7b26"},
        {"a mark on a right half joins the character", "\033[1;2H\xcc\x81",
         "\u4e2d\u0301\u6587\u5b57\u7b26"},
        {"insert mode between characters", "\033[4h\033[1;5HZ", "\u4e2d\u6587Z\u5b57\u7b26"},
    };
    for (const auto& c : cases) {
        screen_harness h(3, 9);
        h.feed(text).feed(c.edit);
        EXPECT_EQ(h.row(0), c.shown) << c.what;
    }
}

TEST(wide_chars, copy_and_find_follow_the_cells) {
    screen_harness h(3, 20);
    h.feed("ab\xe4\xb8\xad\xe6\x96\x87 cd\r\n\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97"); // ab中文 cd /
                                                                                     // 中文字
    const int top = h.screen.line_number(h.screen.top_line());

    // A selection from the right half of 中 to the left half of 文 holds both.
    h.screen.set_selection(top, 3, top, 4);
    EXPECT_EQ(to_utf8(*h.screen.get_selected_text()), "\u4e2d\u6587");

    // The hit on the second row selects cells 2-5, and the next search
    // continues after it, in cell 6.
    auto hit = h.screen.find_text(u"\u6587\u5b57", false, false, false, top + 1, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hit_line, top + 1);
    EXPECT_EQ(hit->col, 6);
    EXPECT_EQ(to_utf8(*h.screen.get_selected_text()), "\u6587\u5b57");
    screen_snapshot shot;
    h.screen.snapshot(top, 2, shot);
    EXPECT_EQ(shot.selection[1], std::make_pair(2, 4));
    hit = h.screen.find_text(u"cd", false, false, false, top, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->col, 9);

    // Double-clicking either half of a wide character finds the same run.
    EXPECT_EQ(h.screen.word_bounds(top + 1, 1, double_click::expand), std::make_pair(0, 5));
}

TEST(wide_chars, nano_inserting_after_wide_text_keeps_the_line) {
    // What an editor sends to put "Z" after "中文字符" in "中文字符测试":
    // it counts two columns per character, as we do.
    screen_harness h(3, 20);
    h.feed("\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6\xe6\xb5\x8b\xe8\xaf\x95");
    h.feed("\033[1;9H\033[@Z");
    EXPECT_EQ(h.row(0), "\u4e2d\u6587\u5b57\u7b26Z\u6d4b\u8bd5");
    EXPECT_EQ(h.cursor(), std::make_pair(0, 9));
}

} // namespace
