// A Telnet session against busybox telnetd on 127.0.0.1 running a shell:
// a command and its output, a resize the shell sees, and exit ending the
// session.

#include "platform/message_target.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/message_recorder.h"
#include "support/screen_rows.h"
#include "terminal/terminal_session.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

using test_support::wait_until;

namespace {

using test_support::accepts_connections;
using test_support::message_recorder;

// The whole screen as ASCII text, one line per row.
std::string screen_text(terminal_session& session) {
    std::string text;
    for (const std::u16string& row : test_support::screen_rows(session)) {
        for (const char16_t ch : row)
            text += ch < 0x80 ? char(ch) : '?';
        text += '\n';
    }
    return text;
}

// telnetd runs /bin/sh for each connection, on the loopback address only.
class TelnetSession : public testing::Test {
  protected:
    void SetUp() override {
        port_ = test_support::free_local_port();
        ASSERT_NE(port_, 0);
        telnetd_ = std::make_unique<test_support::child_process>(
            std::vector<std::string>{"busybox", "telnetd", "-F", "-K", "-p", std::to_string(port_),
                                     "-b", "127.0.0.1", "-l", "/bin/sh"});
        if (!telnetd_->started()) GTEST_SKIP() << "busybox is not installed";
        if (!wait_until([&] { return accepts_connections(port_) || !telnetd_->running(); }) ||
            !telnetd_->running())
            GTEST_SKIP() << "busybox telnetd did not start: it needs busybox-static and "
                            "root to hand out ptys";
    }

    std::uint16_t port_ = 0;
    std::unique_ptr<test_support::child_process> telnetd_;
};

TEST_F(TelnetSession, RunsCommandsFollowsResizesAndEndsOnExit) {
    protocol_param block;
    block.kind = kind_telnet;
    block.telnet.hostname = "127.0.0.1";
    block.telnet.port = port_;
    const std::unique_ptr<protocol> transport = create_protocol(block, view_terminal, "", "vt100");
    message_recorder window;
    terminal_session session(&window, 65001);
    session.resize(24, 80);
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);
    ASSERT_TRUE(wait_until([&] { return transport->state() == state_connected; }));
    // Type only once the shell is up: busybox telnetd reads a window size
    // that arrives amid typed bytes as typed bytes.
    ASSERT_TRUE(wait_until([&] {
        const std::string text = screen_text(session);
        return text.find('#') != std::string::npos || text.find('$') != std::string::npos;
    })) << screen_text(session);

    // The echoed command line shows "$((6*7))"; only the output has "42".
    ASSERT_TRUE(session.input().push("echo out$((6*7))\r"));
    EXPECT_TRUE(wait_until([&] { return screen_text(session).find("out42") != std::string::npos; }))
        << screen_text(session);

    ASSERT_TRUE(session.input().push("stty size\r"));
    EXPECT_TRUE(wait_until([&] { return screen_text(session).find("24 80") != std::string::npos; }))
        << screen_text(session);
    // The new size goes out on the worker's next pass, which may come after
    // a command typed at the same moment; ask again until the shell sees it.
    session.resize(30, 100);
    EXPECT_TRUE(wait_until(
        [&] {
            session.input().push("clear; stty size\r");
            return wait_until(
                [&] { return screen_text(session).find("30 100") != std::string::npos; },
                std::chrono::seconds(1));
        },
        std::chrono::seconds(10)))
        << screen_text(session);

    ASSERT_TRUE(session.input().push("exit\r"));
    EXPECT_TRUE(wait_until([&] { return transport->state() == state_closed; }));
    transport->stop();
    EXPECT_EQ(window.states(), (std::vector<int>{state_connecting, state_connected, state_closed}));
}

} // namespace
