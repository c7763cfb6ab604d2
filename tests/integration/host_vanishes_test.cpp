// A host that disappears in the middle of a flood of output: the session
// ends in the closed state, and a new start reaches the host once it is back.

#include "session/create_protocol.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/message_recorder.h"
#include "terminal/terminal_session.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

using test_support::child_process;
using test_support::message_recorder;
using test_support::wait_until;

namespace {

// Whether 127.0.0.1:`port` is listening, read from the kernel's socket
// table, so that asking does not use up the host's one connection.
bool listening(std::uint16_t port) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
    std::ifstream table("/proc/net/tcp");
    std::string slot, local, remote, state;
    while (table >> slot >> local >> remote >> state) {
        if (local == wanted && state == "0A") return true;
        table.ignore(1 << 12, '\n');
    }
    return false;
}

// A host on 127.0.0.1 for one connection, sending "y" lines as fast as the
// session takes them; it ends, and the connection with it, when it is stopped.
std::unique_ptr<child_process> start_host(std::uint16_t port) {
    auto host = std::make_unique<child_process>(std::vector<std::string>{
        "socat", "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr", "EXEC:yes"});
    return host->started() && wait_until([&] { return listening(port); }) ? std::move(host)
                                                                          : nullptr;
}

std::unique_ptr<protocol> telnet_to(std::uint16_t port) {
    protocol_param block;
    block.kind = kind_telnet;
    block.telnet.hostname = "127.0.0.1";
    block.telnet.port = port;
    return create_protocol(block, view_terminal, "", "xterm");
}

} // namespace

TEST(HostVanishes, MidOutputTheSessionEndsClosedAndAReconnectWorks) {
    const std::uint16_t port = test_support::free_local_port();
    std::unique_ptr<child_process> host = start_host(port);
    if (!host) GTEST_SKIP() << "socat is not installed or did not listen";

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "first connection" : "after the host came back");
        message_recorder window;
        terminal_session terminal(&window, 65001);
        const std::unique_ptr<protocol> session = telnet_to(port);
        session->set_owner(&window, &terminal);
        ASSERT_EQ(session->start(), 1);
        ASSERT_TRUE(wait_until([&] { return session->state() == state_connected; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // output is flowing

        host.reset(); // the host goes away while it is still sending
        EXPECT_TRUE(wait_until([&] { return session->state() == state_closed; }));
        const session_end end = session->end_reason();
        EXPECT_TRUE(end.what == session_end::cause::closed_by_peer ||
                    end.what == session_end::cause::connection_lost)
            << static_cast<int>(end.what);
        EXPECT_EQ(end.subject, "127.0.0.1");
        EXPECT_EQ(session->stop(), 1);
        EXPECT_EQ(window.states(),
                  (std::vector<int>{state_connecting, state_connected, state_closed}));

        host = start_host(port);
        ASSERT_TRUE(host) << "the host did not come back";
    }
}

// With the host's reconnect option on, the session waits a second, tells the
// window so, and reaches the host again once it is back, without the user.
TEST(HostVanishes, ATelnetSessionThatAsksForItReconnectsByItself) {
    const std::uint16_t port = test_support::free_local_port();
    std::unique_ptr<child_process> host = start_host(port);
    if (!host) GTEST_SKIP() << "socat is not installed or did not listen";
    message_recorder window;
    terminal_session terminal(&window, 65001);
    protocol_param block;
    block.kind = kind_telnet;
    block.telnet.hostname = "127.0.0.1";
    block.telnet.port = port;
    block.telnet.auto_reconnect = true;
    const std::unique_ptr<protocol> session = create_protocol(block, view_terminal, "", "xterm");
    session->set_owner(&window, &terminal);
    ASSERT_EQ(session->start(), 1);
    ASSERT_TRUE(wait_until([&] { return session->state() == state_connected; }));

    host.reset();
    ASSERT_TRUE(wait_until([&] { return window.count(WM_SESSION_WAITING) == 1; }));
    const session_end drop = session->last_drop();
    EXPECT_TRUE(drop.what == session_end::cause::closed_by_peer ||
                drop.what == session_end::cause::connection_lost)
        << static_cast<int>(drop.what);
    host = start_host(port);
    ASSERT_TRUE(host) << "the host did not come back";
    EXPECT_TRUE(wait_until([&] { return window.count(WM_SESSION_BACK) == 1; }));
    EXPECT_EQ(session->state(), state_connected);
    for (const message_recorder::message& m : window.posted()) {
        if (m.msg == WM_SESSION_WAITING) {
            EXPECT_EQ(m.wparam, 1u) << "the first pause is 1 s";
        }
    }

    EXPECT_EQ(session->stop(), 1);
    EXPECT_FALSE(session->end_reason()) << "the user ended it";
    EXPECT_EQ(window.states(), (std::vector<int>{state_connecting, state_connected,
                                                 state_connecting, state_connected, state_closed}));
}
