// A capture replayed by a real echo transport through the session worker
// into a real terminal, then typed input looped back onto the screen.

#include "capture_file.h"
#include "platform/code_page.h"
#include "session/create_protocol.h"
#include "session/echo.h"
#include "support/message_recorder.h"
#include "support/screen_rows.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"

#include <gtest/gtest.h>
#include <regex>
#include <tuple>

namespace {

// An echo session that replays `file` for a terminal view.
std::unique_ptr<protocol> echo_of(const capture_file& file) {
    protocol_param block;
    block.kind = kind_echo;
    block.echo.file = file.path();
    return create_protocol(block, view_terminal, "", "xterm");
}

using test_support::message_recorder;
using test_support::wait_until;

// The ASCII text of one screen row without its trailing blanks.
std::string row_text(terminal_session& session, int row) {
    const std::vector<std::u16string> rows = test_support::screen_rows(session);
    std::string text;
    for (const char16_t ch : rows.at(static_cast<std::size_t>(row)))
        text += ch < 0x80 ? char(ch) : '?';
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

TEST(EchoSession, ReplaysTheCaptureThenEchoesTypedInput) {
    const std::string m(capture_marker);
    const capture_file file(m + "Hello\r\n" + m + "\x1b[1mWorld\x1b[0m\r\n");
    message_recorder window;
    terminal_session session(&window, platform::cp_utf8);

    const std::unique_ptr<protocol> transport = echo_of(file);
    const auto* replay = dynamic_cast<const echo*>(&transport->get_transport());
    ASSERT_NE(replay, nullptr);
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);

    ASSERT_TRUE(wait_until([&] { return transport->state() == state_connected; }));
    ASSERT_TRUE(wait_until([&] { return row_text(session, 1) == "World"; }))
        << row_text(session, 1);
    EXPECT_EQ(row_text(session, 0), "Hello");

    // Input typed while the capture plays is dropped, so wait for its end.
    ASSERT_TRUE(wait_until([&] { return !replay->replaying(); }));
    ASSERT_TRUE(session.input().push("typed"));
    EXPECT_TRUE(wait_until([&] { return row_text(session, 2) == "typed"; }))
        << row_text(session, 2);

    EXPECT_EQ(transport->stop(), 1);
    EXPECT_EQ(transport->state(), state_closed);
    EXPECT_EQ(window.states(), (std::vector<int>{1, 2, 0}));
}

// With time stamps on, every line the host sends after the switch starts
// with the local time on the screen; the line already begun does not.
TEST(EchoSession, TimeStampsStartEveryLineFromTheNextOn) {
    const std::string m(capture_marker);
    const capture_file file(m + "U-Boot 2024\r\n" + m + "DRAM: 512 MiB\r\nNet:  " + m + "eth0\r\n");
    message_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    session.set_time_stamps(true);
    const std::unique_ptr<protocol> transport = echo_of(file);
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);
    ASSERT_TRUE(wait_until([&] { return row_text(session, 2).ends_with("Net:  eth0"); }))
        << row_text(session, 2);
    const std::regex stamped(R"(\[\d\d:\d\d:\d\d\.\d\d\d\] (DRAM: 512 MiB|Net:  eth0))");
    EXPECT_EQ(row_text(session, 0), "U-Boot 2024");
    EXPECT_TRUE(std::regex_match(row_text(session, 1), stamped)) << row_text(session, 1);
    EXPECT_TRUE(std::regex_match(row_text(session, 2), stamped)) << row_text(session, 2);
    EXPECT_EQ(transport->stop(), 1);
}

// The hex view shows the bytes as the host sent them, escape sequences and
// all, 16 to a line whatever the chunks were.
TEST(EchoSession, KeepsTheReceivedBytesForTheHexView) {
    const std::string m(capture_marker);
    const struct {
        int source_line;
        std::string capture;
        std::vector<std::string> lines;
    } cases[] = {
        {__LINE__,
         m + "Hello\r\n",
         {"00000000  48 65 6c 6c 6f 0d 0a                              |Hello..|"}},
        {__LINE__,
         m + "0123456789abcdef",
         {"00000000  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|"}},
        {__LINE__,
         m + "\x1b[1mBold\x1b[0m\x7f\x80\xfe" + m + "~ end",
         {"00000000  1b 5b 31 6d 42 6f 6c 64  1b 5b 30 6d 7f 80 fe 7e  |.[1mBold.[0m...~|",
          "00000010  20 65 6e 64                                       | end|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source_line);
        const capture_file file(c.capture);
        message_recorder window;
        terminal_session session(&window, platform::cp_utf8);
        const std::unique_ptr<protocol> transport = echo_of(file);
        const auto* replay = dynamic_cast<const echo*>(&transport->get_transport());
        transport->set_owner(&window, &session);
        ASSERT_EQ(transport->start(), 1);
        ASSERT_TRUE(wait_until([&] { return transport->state() == state_connected; }));
        ASSERT_TRUE(wait_until([&] { return !replay->replaying(); }));
        EXPECT_EQ(session.received_bytes().lines().lines, c.lines);
        EXPECT_EQ(transport->stop(), 1);
    }
}

// A long session keeps only its latest bytes, in whole lines, and their
// offsets stay those of the whole session.
TEST(EchoSession, TheHexHistoryIsBoundedAndCountsFromTheFirstByte) {
    byte_history history(32);
    history.append(std::string(40, 'a'));
    history.append(std::string(10, 'b'));
    EXPECT_EQ(history.total(), 50u);
    const byte_history::hex_lines all = history.lines();
    EXPECT_EQ(all.kept, 16u);
    EXPECT_EQ(all.end, 50u);
    ASSERT_EQ(all.lines.size(), 3u);
    EXPECT_TRUE(all.lines[0].starts_with("00000010  61 ")) << all.lines[0];
    EXPECT_TRUE(all.lines[2].starts_with("00000030  62 62  ")) << all.lines[2];
    // From a byte on: from its line; from a dropped byte: from the oldest kept.
    for (const auto& [from, first, count] :
         {std::tuple{0u, 16u, 3u}, std::tuple{35u, 32u, 2u}, std::tuple{48u, 48u, 1u}}) {
        const byte_history::hex_lines some = history.lines(from);
        EXPECT_EQ(some.first, first) << from;
        ASSERT_EQ(some.lines.size(), count) << from;
        EXPECT_EQ(some.lines.back(), all.lines.back()) << from;
    }
}

// With local echo on, what is sent shows as well as what comes back: the
// echo host returns typed text, so it appears twice.
TEST(EchoSession, LocalEchoShowsWhatIsSent) {
    const std::string m(capture_marker);
    const capture_file file(m + "ready\r\n");
    message_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    session.set_local_echo(true);
    const std::unique_ptr<protocol> transport = echo_of(file);
    const auto* replay = dynamic_cast<const echo*>(&transport->get_transport());
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);
    ASSERT_TRUE(wait_until([&] { return transport->state() == state_connected; }));
    ASSERT_TRUE(wait_until([&] { return !replay->replaying(); }));
    ASSERT_TRUE(session.input().push("ab"));
    EXPECT_TRUE(wait_until([&] { return row_text(session, 1) == "abab"; })) << row_text(session, 1);
    EXPECT_EQ(session.received_bytes().total(), 9u) << "the echo is not among the received bytes";
    EXPECT_EQ(transport->stop(), 1);
}

} // namespace
