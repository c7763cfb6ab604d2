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

namespace {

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

    protocol_param block;
    block.kind = kind_echo;
    block.echo.file = file.path();
    const std::unique_ptr<protocol> transport = create_protocol(block, view_terminal, "", "xterm");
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
    protocol_param block;
    block.kind = kind_echo;
    block.echo.file = file.path();
    const std::unique_ptr<protocol> transport = create_protocol(block, view_terminal, "", "xterm");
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

} // namespace
