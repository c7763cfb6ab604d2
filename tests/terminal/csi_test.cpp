// CSI commands with their parameter rules, the margins and the modes.
#include "screen_harness.h"

#include <gtest/gtest.h>

namespace {

struct cursor_case {
    const char* input;
    std::pair<int, int> cursor; // (row, column)
};

void check_cursor(const std::vector<cursor_case>& cases) {
    for (const cursor_case& c : cases) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(h.cursor(), c.cursor);
    }
}

struct text_case {
    const char* input;
    const char* text;
};

void check_text(const std::vector<text_case>& cases) {
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(h.text(), c.text);
    }
}

TEST(csi, cursor_movement) {
    check_cursor({
        // CUP and HVP: a pair, each half defaulting to 1.
        {"\033[5H", {4, 0}},
        {"\033[;5H", {0, 4}},
        {"\033[9;9H\033[H", {0, 0}},
        {"\033[0;0H", {0, 0}},
        {"\033[99;99H", {24, 79}},
        {"\033[5;10f", {4, 9}},
        // Single numbers gather every digit: 1;5 is 15.
        {"\033[20H\033[1;5A", {4, 0}},
        {"\033[20H\033[A", {18, 0}},
        {"\033[20H\033[0A", {18, 0}},
        {"\033[20H\033[5 A", {19, 0}}, // SR, not CUU
        {"\033[B", {1, 0}},
        {"\033[99B", {24, 0}},
        {"\033[5C", {0, 5}},
        {"\033[200C", {0, 79}},
        {"\033[3a", {0, 3}}, // HPR
        {"\033[10G\033[3D", {0, 6}},
        {"\033[5G\033[99D", {0, 0}},
        {"\033[5G\033[2E", {2, 0}},   // CNL
        {"\033[5;5H\033[2F", {2, 0}}, // CPL
        {"\033[10G", {0, 9}},
        {"\033[200G", {0, 79}},
        {"\033[5G\033[G", {0, 0}},
        {"\033[7`", {0, 6}},                  // HPA
        {"\033[2I", {0, 16}},                 // CHT
        {"\033[30G\033[2Z", {0, 16}},         // CBT
        {"\033[5G\033[100d", {24, 4}},        // VPA
        {"\033[5;9r\033[?6h\033[2d", {5, 0}}, // VPA counts from the top margin in origin mode
        {"\033[5;9r\033[?6h\033[20d", {8, 0}},
        {"\033[5;9r\033[2d", {1, 0}},
        {"\033[3e", {3, 0}},  // VPR
        {"\033[2jC", {0, 2}}, // j is passed over like a parameter byte
    });
}

TEST(csi, editing) {
    check_text({
        {"abcdef\033[3G\033[2@", "ab  cdef"},
        {"abcdef\033[3G\033[2 @", "abcdef"}, // SL is not supported
        {"abcdef\033[2G\033[2P", "adef"},
        {"abcdef\033[2G\033[200P", "a"},
        {"abcdef\033[2G\033[2#P", "abcdef"},
        {"abcdef\033[2G\033[2X", "a  def"},
        {"abcdef\033[2G\033[X", "a cdef"},
        {"abcdef\033[3G\033[K", "ab"},
        {"abcdef\033[3G\033[1K", "   def"},
        {"abcdef\033[3G\033[?1K", "   def"}, // DECSEL
        {"abcdef\033[3G\033[2K", ""},
        {"a\r\nb\r\nc\033[2;1H\033[J", "a"},
        {"a\r\nb\r\nc\033[2;1H\033[1J", "\n\nc"},
        {"a\r\nb\r\nc\033[2;1H\033[2J", ""},
        {"a\r\nb\r\nc\033[2;1H\033[3J", "a\nb\nc"},
        {"a\r\nb\r\nc\033[2;1H\033[L", "a\n\nb\nc"},
        {"a\r\nb\r\nc\033[2;1H\033[M", "a\nc"},
        {"ab\033[3b", "abbbb"},
        {"ab\033[b", "abb"},
        {"\344\270\255\033[2b", "\u4e2d\u4e2d\u4e2d"},
        {"\xf0\x9f\x98\x80\033[2b", "\U0001F600\U0001F600\U0001F600"}, // outside the BMP
        {"ab\033[5Scd\033[2Tef\033[?25lgh\033[2 qij", "abcdefghij"},   // no effect
    });
}

TEST(csi, tab_clear) {
    check_cursor({
        {"\033[9G\033[g\r\t", {0, 16}},
        {"\033[9G\033[0g\r\033[2I", {0, 24}},
        {"\033[3g\r\t", {0, 79}},
        {"\033[9G\033[2g\r\t", {0, 8}},
    });
}

TEST(csi, margins) {
    // With origin mode on, CUP 99;1 shows where the region ends and home
    // where it starts.
    const std::string down = "\033[?6h\033[99H";
    check_cursor({
        {("\033[2;4r" + down).c_str(), {3, 0}},
        {("\033[;4r" + down).c_str(), {3, 0}},
        {"\033[2r\033[?6h", {1, 0}},
        {("\033[5;5r" + down).c_str(), {24, 0}},  // top not above bottom
        {("\033[1;25r" + down).c_str(), {24, 0}}, // the whole screen is no region
        {("\033[2;30r" + down).c_str(), {24, 0}},
        {("\033[2;4r\033[?2;3r" + down).c_str(), {3, 0}}, // ignored with "?"
        {("\033[2;4r\033[2;3$r" + down).c_str(), {3, 0}}, // and with "$"
        {"\033[5;5H\033[2;4r", {0, 0}},
        {"\033[?6h\033[5;5H\033[2;4r", {1, 0}},
    });
}

TEST(csi, line_feed_scrolls_only_the_region) {
    screen_harness h;
    h.feed("1\r\n2\r\n3\r\n4\r\n5\033[2;4r\033[4H\n");
    EXPECT_EQ(h.text(), "1\n3\n4\n\n5");
    EXPECT_EQ(h.screen.stored_lines(), 25);
}

TEST(csi, ansi_modes) {
    check_text({
        {"abc\033[4h\033[GX", "Xabc"},
        {"abc\033[4h\033[4l\033[GX", "Xbc"},
        {"abc\033[?4h\033[GX", "Xbc"}, // with "?" it is a DEC mode we do not have
        {"\033[20hab\ncd", "ab\ncd"},
        {"\033[20h\033[20lab\ncd", "ab\n  cd"},
        {"\033[20;4hab\nX\033[GY", "ab\nYX"}, // a list of both
    });
}

TEST(csi, autowrap) {
    const std::string a80(80, 'a');
    screen_harness on;
    on.feed(a80 + "bcd");
    EXPECT_EQ(on.text(), a80 + "\nbcd");
    screen_harness off;
    off.feed("\033[?7l" + a80 + "bcd");
    EXPECT_EQ(off.text(), std::string(79, 'a') + "d");
    EXPECT_EQ(off.cursor(), std::make_pair(0, 80));
}

TEST(csi, dec_mode_switches) {
    // The modes read as the numbers they have always had.
    using reader = int (*)(const terminal_modes&);
    const reader tracking = [](const terminal_modes& m) { return static_cast<int>(m.mouse_mode); };
    const reader format = [](const terminal_modes& m) {
        return static_cast<int>(m.mouse_encoding);
    };
    const reader reverse = [](const terminal_modes& m) { return m.reverse_video; };
    struct mode_case {
        const char* input;
        reader read;
        int expected;
    };
    const mode_case ints[] = {
        {"\033[?9h", tracking, 1},
        {"\033[?1000h", tracking, 2},
        {"\033[?1002h", tracking, 4},
        {"\033[?1003h", tracking, 5},
        {"\033[?1003h\033[?9l", tracking, 0},
        {"\033[?1005h", format, 1},
        {"\033[?1006h", format, 2},
        {"\033[?1015h", format, 3},
        {"\033[?1006h\033[?1015l", format, 0},
        {"\033[?5h", reverse, 1},
        {"\033[?5l", reverse, 0},
        {"\033[?1;1000h", tracking, 2},
    };
    for (const mode_case& c : ints) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(c.read(h.screen.modes), c.expected);
    }
    screen_harness h;
    EXPECT_EQ(h.screen.modes.reverse_video, -1);
    h.feed("\033[?1;1000h");
    EXPECT_TRUE(h.screen.modes.cursor_keys_app);
    h.feed("\033[?1l\033[?1046l");
    EXPECT_FALSE(h.screen.modes.cursor_keys_app);
    EXPECT_FALSE(h.screen.modes.alt_allowed);
    EXPECT_TRUE(h.screen.modes.cursor_visible);
    h.feed("\033[?25l"); // full-screen programs hide the caret while they draw
    EXPECT_FALSE(h.screen.modes.cursor_visible);
    h.feed("\033[?25h");
    EXPECT_TRUE(h.screen.modes.cursor_visible);
}

TEST(csi, column_mode) {
    screen_harness h;
    h.feed("abc\033[5;5H\033[?3h");
    EXPECT_EQ(h.screen.cols(), 132);
    EXPECT_EQ(h.text(), "");
    EXPECT_EQ(h.cursor(), std::make_pair(0, 0));
    h.feed("\033[?3l");
    EXPECT_EQ(h.screen.cols(), 80);
    h.screen.resize(30, 100); // the window no longer changes the columns
    EXPECT_EQ(h.screen.rows(), 30);
    EXPECT_EQ(h.screen.cols(), 80);
}

TEST(csi, alternate_screens) {
    struct alt_case {
        const char* input;
        const char* text;
        std::pair<int, int> cursor;
    };
    const alt_case cases[] = {
        // Switching screens leaves the cursor where it is, as in xterm.
        {"main\033[3;3H\033[?1049halt", "\n\n  alt", {2, 5}},
        {"main\033[3;3H\033[?1049halt\033[?1049l", "main", {2, 2}},
        {"main\033[?47hX", "    X", {0, 5}},
        {"main\033[?47hX\033[?47l", "main", {0, 5}},
        {"main\033[?1047h\033[3;7HX\033[?1047l", "main", {2, 7}},
        {"main\033[?1046l\033[?1049hX", "mainX", {0, 5}}, // the alternate screen is not allowed
        {"\033[5;5H\033[?1048h\033[H\033[?1048l", "", {4, 4}},
    };
    for (const alt_case& c : cases) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(h.text(), c.text);
        EXPECT_EQ(h.cursor(), c.cursor);
    }
}

TEST(csi, leaving_1049_restores_the_rendition) {
    screen_harness h;
    h.feed("\033[1m\033[?1049h\033[0;7m\033[?1049lx");
    EXPECT_EQ(h.attributes_at(0, 0).flags, flag_bold);
}

} // namespace
