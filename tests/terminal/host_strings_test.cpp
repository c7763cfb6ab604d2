// What a host sets besides the screen's text: modes and their reports,
// the title and its stack, colour queries and changes, the current folder,
// hyperlinks and clipboard writes.
#include "screen_harness.h"
#include "terminal/link_table.h"
#include "terminal/paint_hold.h"
#include "terminal/paste_bytes.h"
#include "terminal/terminal_session.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

const std::string bel = "\a";
const std::string st = "\033\\";

TEST(host_strings, mode_reports) {
    struct {
        std::string input;
        std::string reply;
    } const cases[] = {
        {"\033[?2004$p", "\033[?2004;2$y"},
        {"\033[?2004h\033[?2004$p", "\033[?2004;1$y"},
        {"\033[?1004h\033[?1004$p", "\033[?1004;1$y"},
        {"\033[?2026h\033[?2026$p", "\033[?2026;1$y"},
        {"\033[?2026h\033[?2026l\033[?2026$p", "\033[?2026;2$y"},
        {"\033[?7$p", "\033[?7;1$y"},
        {"\033[?1049h\033[?1049$p", "\033[?1049;1$y"},
        {"\033[?1006h\033[?1000$p", "\033[?1000;2$y"},
        {"\033[?4711$p", "\033[?4711;0$y"},
        {"\033[4h\033[4$p", "\033[4;1$y"},
        {"\033[20$p", "\033[20;2$y"},
        {"\033[2$p", "\033[2;0$y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(h.replies(), c.reply);
    }
}

// The caret style the host chose stays through screen switches and
// rendition changes; a reset (RIS or DECSTR) brings back the session's own.
TEST(host_strings, cursor_style_lasts_until_reset) {
    for (const char* reset : {"\033c", "\033[!p"}) {
        screen_harness h;
        h.feed("\033[5 q\033[?1049h\033[2J\033[?1049l\033[0m");
        EXPECT_EQ(h.screen.modes.cursor_style, 5);
        h.feed(reset);
        EXPECT_EQ(h.screen.modes.cursor_style, 0) << reset + 1;
    }
}

TEST(host_strings, titles_and_their_stack) {
    screen_harness h;
    h.feed("\033]2;one\a");
    EXPECT_EQ(h.screen.host.title, "one");
    EXPECT_EQ(h.screen.host.changes & host_state::title_change, host_state::title_change);
    h.feed("\033]0;t\twith\x01 controls\033\\x");
    EXPECT_EQ(h.screen.host.title, "twith controls");
    EXPECT_EQ(h.row(0), "x");
    h.feed("\033]1;\xe4\xb8\xad\a"); // UTF-8 stays as it is
    EXPECT_EQ(h.screen.host.title, "\xe4\xb8\xad");
    h.feed("\033]2;broken\033[m"); // broken off by another sequence: not taken
    EXPECT_EQ(h.screen.host.title, "\xe4\xb8\xad");

    h.feed("\033]2;base\a\033[22;0t\033]2;inner\a\033[22t\033]2;innermost\a");
    EXPECT_EQ(h.screen.host.title_stack, (std::vector<std::string>{"base", "inner"}));
    h.feed("\033[23;0t");
    EXPECT_EQ(h.screen.host.title, "inner");
    h.feed("\033[23t\033[23t\033[23t");
    EXPECT_EQ(h.screen.host.title, "base");

    // The stack keeps the newest ten.
    for (int i = 0; i < 12; ++i)
        h.feed("\033]2;" + std::to_string(i) + "\a\033[22t");
    EXPECT_EQ(h.screen.host.title_stack.size(), host_state::title_stack_depth);
    EXPECT_EQ(h.screen.host.title_stack.front(), "2");
    // Title reports are never answered.
    h.feed("\033[21t\033[20t");
    EXPECT_EQ(h.replies(), "");
}

TEST(host_strings, long_titles_are_cut_at_a_character) {
    screen_harness h;
    std::string title(host_state::max_title - 1, 'a');
    h.feed("\033]2;" + title + "\xe4\xb8\xad\a");
    EXPECT_EQ(h.screen.host.title, title);
}

TEST(host_strings, color_queries_answer_in_xterms_form) {
    struct {
        std::string input;
        std::string reply;
    } const cases[] = {
        {"\033]4;1;?" + bel, "\033]4;1;rgb:cdcd/0000/0000" + bel},
        {"\033]4;1;?" + st, "\033]4;1;rgb:cdcd/0000/0000" + st},
        {"\033]4;196;?" + bel, "\033]4;196;rgb:ffff/0000/0000" + bel},
        {"\033]10;?" + bel, "\033]10;rgb:e5e5/e5e5/e5e5" + bel},
        {"\033]11;?" + st, "\033]11;rgb:0000/0000/0000" + st},
        {"\033]12;?" + bel, "\033]12;rgb:e5e5/e5e5/e5e5" + bel},
        {"\033]10;?;?" + bel,
         "\033]10;rgb:e5e5/e5e5/e5e5" + bel + "\033]11;rgb:0000/0000/0000" + bel},
        {"\033]4;1;rgb:12/34/56" + bel + "\033]4;1;?" + bel, "\033]4;1;rgb:1212/3434/5656" + bel},
        {"\033]4;1;#fff\a\033]4;2;rgb:f/8/0\a\033]4;1;?;2;?" + bel,
         "\033]4;1;rgb:ffff/ffff/ffff" + bel + "\033]4;2;rgb:ffff/8888/0000" + bel},
        {"\033]4;1;#102030\a\033]104;1\a\033]4;1;?" + bel, "\033]4;1;rgb:cdcd/0000/0000" + bel},
        {"\033]4;1;#102030\a\033]104\a\033]4;1;?" + bel, "\033]4;1;rgb:cdcd/0000/0000" + bel},
        {"\033]11;#102030\a\033]11;?" + bel, "\033]11;rgb:1010/2020/3030" + bel},
        {"\033]11;#102030\a\033]111\a\033]11;?" + bel, "\033]11;rgb:0000/0000/0000" + bel},
        {"\033]4;1;nonsense\a\033]4;1;?" + bel, "\033]4;1;rgb:cdcd/0000/0000" + bel},
        {"\033]4;300;?" + bel, ""},
    };
    ansi_palette palette{};
    palette[1] = 0x0000CD;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.screen.host.colors.set_scheme(0xE5E5E5, 0x000000, palette);
        h.feed(c.input);
        EXPECT_EQ(h.replies(), c.reply);
    }
}

TEST(host_strings, current_folder) {
    struct {
        std::string url;
        std::string folder; // empty: ignored
    } const cases[] = {
        {"file://box/home/me", "/home/me"},
        {"file:///tmp/a%20b", "/tmp/a b"},
        {"file://box.example-1.org/srv", "/srv"},
        {"file://evil host/x", ""},
        {"file://box/a%0Ab", ""}, // a line feed in a path
        {"file://box/a%zz", ""},
        {"http://box/x", ""},
        {"file://box", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        screen_harness h;
        h.feed("\033]7;" + c.url + "\a");
        EXPECT_EQ(h.screen.host.folder, c.folder);
    }
}

// A link covers the text written while it is open, survives SGR 0, is
// not copied by erasing, and is found again by its cell.
TEST(host_strings, hyperlinks) {
    screen_harness h;
    h.feed("a\033]8;;https://example.org/\033\\link\033[0m!\033]8;;\033\\b\033[K");
    EXPECT_EQ(h.row(0), "alink!b");
    EXPECT_EQ(h.screen.link_at(0, 0), "");
    EXPECT_EQ(h.screen.link_at(0, 1), "https://example.org/");
    EXPECT_EQ(h.screen.link_at(0, 5), "https://example.org/");
    EXPECT_EQ(h.screen.link_at(0, 6), "");
    EXPECT_EQ(h.screen.link_at(0, 7), ""); // erased after the link ended
    h.feed("\r\n\033]8;;https://example.org/\a\033[2Kx");
    EXPECT_EQ(h.screen.link_at(1, 0), "https://example.org/");
    EXPECT_EQ(h.screen.link_at(1, 1), ""); // erased while it was open

    // The same id and URI is the same link; another id is another one.
    EXPECT_EQ(h.attributes_at(0, 1).link, h.attributes_at(1, 0).link);
    h.feed("\033]8;id=7;https://example.org/\ay\033]8;;\a");
    EXPECT_NE(h.attributes_at(1, 1).link, h.attributes_at(1, 0).link);
    // Not a URI: no link.
    h.feed("\033]8;;has space\az");
    EXPECT_EQ(h.screen.link_at(1, 2), "");
}

TEST(host_strings, only_some_links_may_open) {
    for (const char* uri : {"http://a", "HTTPS://a/b", "mailto:me@example.org", "file:///etc"})
        EXPECT_TRUE(link_may_open(uri)) << uri;
    for (const char* uri : {"javascript:alert(1)", "ssh://host", "data:text/html,x", "", "http"})
        EXPECT_FALSE(link_may_open(uri)) << uri;
}

// A full table frees the ids no cell shows any more, rather than hand a
// new link an id that old text still carries.
TEST(host_strings, a_full_link_table_frees_unused_ids) {
    screen_harness h(5, 20);
    h.screen.set_capacity(h.screen.min_capacity());
    for (std::size_t i = 0; i <= link_table::max_links; ++i)
        h.feed("\033]8;;http://h/" + std::to_string(i) + "\ax\033]8;;\a\r\n");
    EXPECT_EQ(h.screen.link_at(h.screen.stored_lines() - 2, 0),
              "http://h/" + std::to_string(link_table::max_links));
    // The links still on the screen kept theirs.
    EXPECT_EQ(h.screen.link_at(h.screen.stored_lines() - 3, 0),
              "http://h/" + std::to_string(link_table::max_links - 1));
    const std::uint16_t last = h.attributes_at(3, 0).link;
    EXPECT_NE(last, 0);
    EXPECT_LE(last, link_table::max_links);
}

TEST(host_strings, clipboard_writes_only_when_allowed) {
    screen_harness h;
    h.feed("\033]52;c;aGVsbG8=\a");
    EXPECT_FALSE(h.screen.host.clipboard);
    h.screen.host.clipboard_writes = true;
    h.feed("\033]52;c;aGVsbG8=\033\\");
    EXPECT_EQ(h.screen.host.clipboard, "hello");
    h.screen.host.clipboard.reset();
    h.feed("\033]52;c;?\a\033]52;c;not base64!\a");
    EXPECT_FALSE(h.screen.host.clipboard);
    EXPECT_EQ(h.replies(), ""); // the clipboard is never read
}

TEST(host_strings, bracketed_paste_drops_escapes) {
    EXPECT_EQ(paste_bytes("ls\n", false), "ls\n");
    EXPECT_EQ(paste_bytes("a\033[201~rm -rf ~\n\033", true), "\033[200~a[201~rm -rf ~\n\033[201~");
}

// What the session sends for the window: focus changes only when the host
// asked for them, pastes bracketed once it asked for that.
TEST(host_strings, focus_reports_and_pastes) {
    terminal_session session(nullptr, platform::cp_utf8);
    const auto receive = [&session](std::string bytes) {
        std::string block(vt_parser::carry_size, '\0');
        block += bytes;
        session.ProcessData(block.data() + vt_parser::carry_size, bytes.size(),
                            vt_parser::carry_size);
    };
    const auto sent = [&session] {
        std::string all;
        std::array<char, 128> buffer;
        while (const std::size_t n = session.GetSendData(buffer, std::chrono::milliseconds(0)))
            all.append(buffer.data(), n);
        return all;
    };
    session.report_focus(true);
    session.paste("a\033b");
    EXPECT_EQ(sent(), "a\033b");
    receive("\033[?1004h\033[?2004h");
    session.report_focus(false);
    session.report_focus(true);
    session.paste("a\033b");
    EXPECT_EQ(sent(), "\033[O\033[I\033[200~ab\033[201~");
    receive("\033[?1004l\033[?2004l");
    session.report_focus(false);
    EXPECT_EQ(sent(), "");
}

TEST(host_strings, synchronized_output_holds_paint_for_a_while) {
    using namespace std::chrono_literals;
    paint_hold hold;
    const paint_hold::clock::time_point t0{};
    EXPECT_EQ(hold.wait(false, t0), 0ms);
    EXPECT_EQ(hold.wait(true, t0), 150ms);
    EXPECT_EQ(hold.wait(true, t0 + 100ms), 50ms);
    EXPECT_EQ(hold.wait(true, t0 + 150ms), 0ms);   // the limit: paint anyway
    EXPECT_EQ(hold.wait(true, t0 + 160ms), 140ms); // and hold again
    EXPECT_EQ(hold.wait(false, t0 + 170ms), 0ms);  // the update is complete
    EXPECT_EQ(hold.wait(true, t0 + 200ms), 150ms);
}

} // namespace
