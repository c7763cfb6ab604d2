// The screen model driven through its verbs, without the parser.

#include "terminal/terminal_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// A small screen with a short ring, so scrollback limits are reached quickly.
struct small_screen {
    explicit small_screen(int rows = 3, int cols = 10, int capacity = 0) {
        screen.resize(rows, cols);
        if (capacity) screen.set_capacity(capacity);
    }
    void type(std::string_view text) { screen.put_ascii(text.data(), text.size()); }
    void newline() {
        screen.carriage_return();
        screen.line_feed();
    }
    void lines(std::initializer_list<std::string_view> texts) {
        bool first = true;
        for (auto t : texts) {
            if (!first) newline();
            type(t);
            first = false;
        }
    }
    std::string row(int r) {
        std::string s = narrow(screen.screen_text(r));
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    std::string line(int number) { // counted from the oldest stored line
        std::string s = narrow(screen.line_text(screen.get_line(screen.ring_index(number))));
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    terminal_screen screen;
};

TEST(terminal_screen, auto_wrap_and_its_absence) {
    small_screen s(3, 10);
    s.type("0123456789");
    EXPECT_EQ(s.screen.cursor_col(), 10) << "pending-wrap position";
    s.type("a");
    EXPECT_EQ(s.row(0), "0123456789");
    EXPECT_EQ(s.row(1), "a");
    EXPECT_TRUE(s.screen.get_line(s.screen.top_line()).wrapped);

    small_screen off(3, 10);
    off.screen.modes.autowrap = false;
    off.type("0123456789ab");
    EXPECT_EQ(off.row(0), "012345678b");
    EXPECT_EQ(off.row(1), "");
}

TEST(terminal_screen, insert_mode_at_the_pending_wrap_position_never_wraps) {
    small_screen s(3, 5);
    s.type("abcde");
    s.screen.modes.insert_mode = true;
    s.type("X");
    EXPECT_EQ(s.row(0), "abcdX");
    EXPECT_EQ(s.row(1), "");
    s.screen.set_cursor(1, 0);
    s.type("Y");
    EXPECT_EQ(s.row(0), "aYbcd") << "cells shift right, the last one is lost";
}

TEST(terminal_screen, scrollback_grows_to_capacity_then_drops_the_oldest) {
    small_screen s(3, 10, 7);
    for (int i = 0; i < 12; ++i)
        s.lines({std::to_string(i)}), s.newline();
    EXPECT_EQ(s.screen.stored_lines(), 7);
    EXPECT_EQ(s.line(0), "6");
    EXPECT_EQ(s.row(0), "10");
    EXPECT_EQ(s.row(1), "11");
}

TEST(terminal_screen, a_scrolling_region_scrolls_alone_also_across_the_ring_end) {
    // Five rows in a ring of 11 lines: after 8 line feeds the screen spans
    // the end of the ring, so the region's lines are not contiguous slots.
    small_screen s(5, 10, 11);
    for (int i = 0; i < 8; ++i)
        s.newline();
    s.lines({"a", "b", "c", "d", "e"});
    const int stored = s.screen.stored_lines();
    s.screen.set_margins(2, 4);
    s.screen.set_cursor(0, 3);
    s.screen.line_feed();
    EXPECT_EQ(s.screen.stored_lines(), stored) << "nothing enters the scrollback";
    EXPECT_EQ(s.row(0), "a");
    EXPECT_EQ(s.row(1), "c");
    EXPECT_EQ(s.row(2), "d");
    EXPECT_EQ(s.row(3), "");
    EXPECT_EQ(s.row(4), "e");
    s.screen.set_cursor(0, 1);
    s.screen.reverse_index();
    EXPECT_EQ(s.row(1), "");
    EXPECT_EQ(s.row(2), "c");
    EXPECT_EQ(s.row(3), "d");

    // Below the region the cursor stays on the last row without scrolling.
    s.screen.set_cursor(0, 4);
    s.screen.line_feed();
    EXPECT_EQ(s.screen.cursor_row(), 4);
    EXPECT_EQ(s.row(4), "e");
}

TEST(terminal_screen, editing_within_a_line) {
    struct edit_case {
        const char* name;
        void (*edit)(terminal_screen&);
        const char* expected;
    };
    const edit_case cases[] = {
        {"delete past the end", [](terminal_screen& t) { t.delete_chars(200); }, "abc"},
        {"delete two", [](terminal_screen& t) { t.delete_chars(2); }, "abcfghij"},
        {"insert two", [](terminal_screen& t) { t.insert_chars(2); }, "abc  defgh"},
        {"erase two", [](terminal_screen& t) { t.erase_chars(2); }, "abc  fghij"},
        {"erase to end", [](terminal_screen& t) { t.erase_line(0); }, "abc"},
        {"erase to start", [](terminal_screen& t) { t.erase_line(1); }, "    efghij"},
        {"erase display 3 does nothing", [](terminal_screen& t) { t.erase_display(3); },
         "abcdefghij"},
    };
    for (const auto& c : cases) {
        small_screen s(3, 10);
        s.type("abcdefghij");
        s.screen.set_cursor(3, 0);
        c.edit(s.screen);
        EXPECT_EQ(s.row(0), c.expected) << c.name;
    }
}

TEST(terminal_screen, alternate_screen_round_trip) {
    small_screen s(3, 10);
    s.lines({"main1", "main2"});
    s.screen.save_cursor_mode(true);
    s.screen.switch_screen(true);
    s.screen.switch_screen(true); // a second enter changes nothing
    EXPECT_EQ(s.row(0), "");
    EXPECT_EQ(s.screen.cursor_row(), 1); // the cursor stays where it was
    EXPECT_EQ(s.screen.cursor_col(), 5);
    s.screen.set_cursor(0, 0);
    s.type("alt");
    EXPECT_EQ(s.row(0), "alt");
    EXPECT_EQ(s.row(1), "");
    s.screen.switch_screen(false);
    s.screen.save_cursor_mode(false);
    EXPECT_EQ(s.row(0), "main1");
    EXPECT_EQ(s.row(1), "main2");
    EXPECT_EQ(s.screen.cursor_row(), 1);
    EXPECT_EQ(s.screen.cursor_col(), 5);

    s.screen.set_cursor(2, 2);
    s.screen.switch_screen(false); // leaving while on the main screen does nothing
    EXPECT_EQ(s.screen.cursor_row(), 2);
    EXPECT_EQ(s.screen.cursor_col(), 2);
}

TEST(terminal_screen, origin_mode_restore_recounts_from_the_new_margin) {
    small_screen s(10, 10);
    s.screen.set_margins(3, 8);
    s.screen.set_origin_mode(true);
    s.screen.set_cursor(4, 4);
    s.screen.save_cursor();
    EXPECT_EQ(s.screen.cursor_row(), 6);
    s.screen.set_margins(5, 7);
    s.screen.restore_cursor();
    EXPECT_EQ(s.screen.cursor_row(), 6) << "row 4 clamped to the three-line region below row 4";
    EXPECT_EQ(s.screen.cursor_col(), 4);
}

TEST(terminal_screen, resize_reanchors_the_screen_and_never_rewraps) {
    small_screen s(5, 10);
    s.lines({"one", "two", "three"});
    s.screen.resize(2, 10);
    EXPECT_EQ(s.row(0), "two");
    EXPECT_EQ(s.row(1), "three") << "the cursor line becomes the bottom row";

    s.screen.resize(2, 200); // beyond the allocated width
    EXPECT_EQ(s.row(1).substr(0, 5), "three");
    s.screen.set_cursor(150, 1);
    s.type("x");
    s.screen.resize(2, 4);
    EXPECT_EQ(s.row(1), "thre");
    s.screen.resize(2, 200);
    EXPECT_EQ(s.row(1), "three" + std::string(145, ' ') + "x");
}

TEST(terminal_screen, set_capacity_keeps_the_newest_lines_and_the_cursor) {
    small_screen s(3, 10, 50);
    for (int i = 0; i < 20; ++i)
        s.lines({std::to_string(i)}), s.newline();
    s.type("cur");
    s.screen.set_capacity(8);
    EXPECT_EQ(s.screen.stored_lines(), 8);
    EXPECT_EQ(s.line(0), "13");
    EXPECT_EQ(s.row(2), "cur");
    EXPECT_EQ(s.screen.cursor_row(), 2);
    s.type("!");
    EXPECT_EQ(s.row(2), "cur!");
}

TEST(terminal_screen, copy_joins_wrapped_lines_and_drops_trailing_blanks) {
    small_screen s(4, 5);
    s.type("hello world");
    s.newline();
    s.type("a  b");
    s.screen.set_selection(0, 0, 3, -1);
    EXPECT_EQ(narrow(*s.screen.get_selected_text()), "hello world\na  b");
    s.screen.clear_selection();
    EXPECT_FALSE(s.screen.get_selected_text());
}

TEST(terminal_screen, word_bounds_by_mode) {
    small_screen s(2, 20);
    s.type("foo_bar2 a.b  x");
    struct word_case {
        int col;
        double_click unit;
        int start, end;
    };
    const word_case cases[] = {
        {2, double_click::word, 0, 7},        // word characters
        {9, double_click::word, 9, 9},        // the a of a.b
        {9, double_click::expand, 9, 11},     // everything but white space
        {12, double_click::word, 12, 13},     // runs of the same character
        {5, double_click::whole_line, 0, -1}, // the whole line
    };
    for (const auto& c : cases) {
        auto bounds = s.screen.word_bounds(0, c.col, c.unit);
        ASSERT_TRUE(bounds) << c.col;
        EXPECT_EQ(*bounds, std::make_pair(c.start, c.end))
            << "col " << c.col << " unit " << static_cast<int>(c.unit);
    }
    EXPECT_FALSE(s.screen.word_bounds(0, 20, double_click::word));
}

TEST(terminal_screen, find_walks_through_hits_and_wrapped_lines) {
    small_screen s(4, 6);
    s.lines({"cat", "bobcat", "dog"});
    s.newline();
    s.type("concat"); // wraps onto the next row with "enate"
    s.type("enate");

    // Line 0 has scrolled off the four-row screen; a search down without a
    // start begins at the top row.
    auto hit = s.screen.find_text(u"CAT", false, false, false, -1, -1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hit_line, 1);
    hit = s.screen.find_text(u"CAT", false, false, false, 0, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hit_line, 0);
    hit = s.screen.find_text(u"CAT", false, false, false, hit->line, hit->col);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hit_line, 1);
    EXPECT_FALSE(s.screen.find_text(u"CAT", false, false, true, -1, -1)) << "case sensitive";

    auto whole = s.screen.find_text(u"cat", true, true, false, -1, -1);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->hit_line, 0) << "only the first cat stands alone";

    auto across = s.screen.find_text(u"catena", false, false, false, -1, -1);
    ASSERT_TRUE(across);
    EXPECT_EQ(across->hit_line, 3);
    EXPECT_EQ(narrow(*s.screen.get_selected_text()), "catena");
}

TEST(terminal_screen, text_runs_split_on_rendition_content_and_selection) {
    small_screen s(2, 10);
    s.type("ab");
    cell_attributes red;
    red.fg = color_spec::palette(1);
    s.screen.set_attributes(red);
    s.type("cd");
    s.screen.set_attributes({});
    s.screen.set_selection(0, 3, 0, 3);
    painted_row runs;
    s.screen.text_runs(0, runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(narrow(runs[0].text), "ab");
    EXPECT_EQ(narrow(runs[1].text), "c");
    EXPECT_EQ(runs[1].fg, color_spec::palette(1));
    EXPECT_EQ(narrow(runs[2].text), "d");
    EXPECT_EQ(runs[2].flags & flag_reverse, flag_reverse) << "selected text is shown reversed";
}

TEST(terminal_screen, every_line_feed_logs_the_line_it_leaves) {
    struct recorder : session_log {
        std::string text;
        void write_line(std::u16string_view line) override {
            text += narrow(std::u16string(line)) + "|";
        }
    } log;
    small_screen s(3, 4);
    s.screen.log = &log;
    s.type("ab");
    s.screen.line_feed();
    s.screen.carriage_return();
    s.type("xy");
    s.screen.carriage_return();
    s.type("zz");
    s.screen.line_feed();
    EXPECT_EQ(log.text, "ab  |zz  |");
}

TEST(terminal_screen, clear_scrollback_empties_everything) {
    small_screen s(3, 10, 20);
    for (int i = 0; i < 10; ++i)
        s.lines({"x"}), s.newline();
    s.screen.clear_scrollback();
    EXPECT_EQ(s.screen.stored_lines(), 3);
    EXPECT_EQ(s.row(0), "");
    EXPECT_EQ(s.screen.cursor_row(), 0);
}

} // namespace
