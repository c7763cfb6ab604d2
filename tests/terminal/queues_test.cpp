// The two queues between a terminal and its worker, and the session that
// joins them to the parser.

#include "platform/code_page.h"
#include "platform/message_target.h"
#include "platform/messages.h"
#include "terminal/receive_queue.h"
#include "terminal/send_queue.h"
#include "terminal/terminal_session.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string drain(send_queue& q) {
    std::string sent;
    std::array<char, 128> buffer;
    while (std::size_t n = q.GetSendData(buffer)) {
        EXPECT_LE(n, send_queue::max_send);
        sent.append(buffer.data(), n);
    }
    return sent;
}

TEST(send_queue, drops_input_beyond_64_items_and_sends_64_bytes_at_a_time) {
    send_queue q;
    for (int i = 0; i < send_queue::capacity; ++i)
        ASSERT_TRUE(q.push(std::string(1, char('A' + i % 26))));
    EXPECT_FALSE(q.push("lost")) << "the sixty-fifth key is dropped";
    EXPECT_EQ(drain(q).size(), 64u);

    const std::string paste(200, 'p');
    ASSERT_TRUE(q.push(paste));
    ASSERT_TRUE(q.push("after"));
    std::array<char, 128> buffer;
    EXPECT_EQ(q.GetSendData(buffer), 64u) << "a long paste leaves in slices";
    EXPECT_EQ(drain(q), std::string(136, 'p') + "after");
}

TEST(receive_queue, holds_chunks_while_paused_and_replays_them_in_order) {
    receive_queue q;
    EXPECT_FALSE(q.hold("live", 4)) << "live output is processed by the caller";

    q.pause_output();
    EXPECT_TRUE(q.hold("one ", 4));
    EXPECT_TRUE(q.hold("two", 3));
    std::string processed;
    q.resume_output([&](char* data, std::size_t count, std::size_t headroom) {
        EXPECT_EQ(headroom, receive_queue::headroom);
        processed.append(data, count);
    });
    EXPECT_EQ(processed, "one two");
    EXPECT_EQ(q.output_state(), receive_queue::live);
    EXPECT_EQ(q.queued_bytes(), 0u);
}

TEST(receive_queue, drops_chunks_beyond_its_limit) {
    receive_queue q;
    q.pause_output();
    const std::string big(receive_queue::limit / 2, 'x');
    EXPECT_TRUE(q.hold(big.data(), big.size()));
    EXPECT_TRUE(q.hold(big.data(), big.size()));
    EXPECT_TRUE(q.hold("late", 4)) << "taken, but silently dropped";
    EXPECT_EQ(q.queued_bytes(), receive_queue::limit);
}

// Hands `bytes` to the session as its worker does, with headroom in front.
void receive(terminal_session& session, const std::string& bytes) {
    std::vector<char> buffer(receive_queue::headroom + bytes.size());
    bytes.copy(buffer.data() + receive_queue::headroom, bytes.size());
    session.OnReceiveData(buffer.data() + receive_queue::headroom, bytes.size(),
                          receive_queue::headroom);
}

// The screen's own rows, as a window would copy them.
screen_snapshot screen_of(terminal_session& session) {
    screen_snapshot screen;
    session.snapshot(screen_snapshot::screen_top, session.size().rows, screen);
    return screen;
}

struct update_recorder final : message_target {
    void post(unsigned msg, std::uintptr_t, std::intptr_t) override {
        if (msg == WM_TERMINAL_UPDATE) ++posted;
    }
    std::intptr_t send(unsigned, std::uintptr_t, std::intptr_t, std::stop_token) override {
        ADD_FAILURE() << "the worker must never wait for the window";
        return 0;
    }
    int posted = 0;
};

// One event waits for the window however much arrives, and it carries
// everything that changed until the window takes it.
TEST(terminal_session, posts_one_update_until_taken_and_holds_output_during_a_drag) {
    update_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    session.resize(3, 20);

    receive(session, "a\r\nb");
    receive(session, "\x1b[?5h");
    EXPECT_EQ(window.posted, 1);
    terminal_update update = session.take_update();
    EXPECT_EQ(update.total, -1) << "no line entered the scrollback";
    EXPECT_TRUE(update.scroll_to_bottom);
    EXPECT_TRUE(update.reverse_changed) << "kept from the second chunk";
    update = session.take_update();
    EXPECT_FALSE(update.scroll_to_bottom || update.reverse_changed) << "taken once";

    session.pause_output();
    receive(session, "\r\nc\r\nd\x1b[?5l");
    EXPECT_EQ(window.posted, 1) << "held while the user drags";
    session.resume_output();
    ASSERT_EQ(window.posted, 2);
    update = session.take_update();
    EXPECT_EQ(update.total, 4);
    EXPECT_TRUE(update.reverse_changed);
    EXPECT_EQ(text_of(screen_of(session).rows.at(2)).substr(0, 1), u"d");
}

// The program's own line starts a line of its own and leaves the host's
// colours to what the host sends next.
TEST(terminal_session, a_notice_stands_on_its_own_line_in_bold_red) {
    update_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    session.resize(4, 40);
    receive(session, "\x1b[32m$ ");
    session.take_update();

    session.show_notice(u"Connection closed by 127.0.0.1");
    EXPECT_EQ(window.posted, 2);
    screen_snapshot screen = screen_of(session);
    EXPECT_EQ(text_of(screen.rows.at(0)).substr(0, 2), u"$ ");
    const text_run& notice = screen.rows.at(1).at(0);
    EXPECT_EQ(notice.text, u"Connection closed by 127.0.0.1");
    EXPECT_EQ(notice.flags, flag_bold);
    EXPECT_EQ(notice.fg, color_spec::palette(1));
    EXPECT_EQ(screen.cursor_row, 2);
    EXPECT_EQ(screen.cursor_col, 0);

    receive(session, "x");
    screen = screen_of(session);
    const text_run& after = screen.rows.at(2).at(0);
    EXPECT_EQ(after.text, u"x");
    EXPECT_EQ(after.fg, color_spec::palette(2)) << "the host's green is kept";
}

// A drag selects the same text whichever way it goes; a double click off
// the screen's columns selects nothing, not even what was selected before.
TEST(terminal_session, selections_order_their_ends_and_replace_the_last_one) {
    terminal_session session(nullptr, platform::cp_utf8);
    session.resize(3, 20);
    receive(session, "one two\r\nthree");
    session.extend_selection(0, 4, 1, 2);
    EXPECT_EQ(session.selected_text(), u"two\nthr");
    session.extend_selection(1, 2, 0, 4);
    EXPECT_EQ(session.selected_text(), u"two\nthr") << "dragged upwards";
    EXPECT_TRUE(session.select_word(1, 1, double_click::word));
    EXPECT_EQ(session.selected_text(), u"three");
    EXPECT_FALSE(session.select_word(1, 20, double_click::word));
    EXPECT_FALSE(session.has_selection());
}

// The window copies the screen while the worker writes it: every copy shows
// one whole frame of the host's output, never rows of two different frames.
TEST(terminal_session, a_snapshot_taken_during_output_shows_one_whole_frame) {
    constexpr int rows = 6;
    constexpr int cols = 20;
    terminal_session session(nullptr, platform::cp_utf8);
    session.resize(rows, cols);
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int frame = 0; frame < 10000; ++frame) {
            // Home, then every row filled with this frame's letter.
            std::string bytes = "\x1b[H";
            for (int row = 0; row < rows; ++row)
                bytes += std::string(cols, char('a' + frame % 26)) + (row + 1 < rows ? "\r\n" : "");
            receive(session, bytes);
        }
        done = true;
    });
    screen_snapshot screen;
    int mixed = 0;
    for (int copies = 0; !done || copies == 0; ++copies) {
        session.snapshot(screen_snapshot::screen_top, rows, screen);
        const std::u16string first = screen.rows.empty() ? u"" : text_of(screen.rows[0]);
        for (const painted_row& row : screen.rows)
            mixed += text_of(row) != first;
    }
    host.join();
    EXPECT_EQ(screen.rows.size(), std::size_t{rows});
    EXPECT_EQ(mixed, 0);
}

} // namespace
