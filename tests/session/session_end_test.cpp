// Why a session failed or ended, as each transport tells it: the reason
// the tab, the status bar and the tracer show. Every peer is on the
// loopback address or is a name no resolver is ever asked about.

#include "capture_file.h"
#include "platform/code_page.h"
#include "session/create_protocol.h"
#include "support/local_port.h"
#include "support/message_recorder.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"

#include <gtest/gtest.h>

namespace {

// A label longer than DNS allows fails inside the resolver library, before
// any query could leave the machine.
const std::string unknown_name = std::string(64, 'a') + ".test";

struct end_case {
    const char* what;
    protocol_param block;
    session_end expected; // `system` is a part of the reason to find
};

protocol_param telnet_to(const std::string& host, std::uint16_t port) {
    protocol_param block;
    block.kind = kind_telnet;
    block.telnet.hostname = host;
    block.telnet.port = port;
    return block;
}

protocol_param ssh2_to(const std::string& host, std::uint16_t port) {
    protocol_param block;
    block.kind = kind_ssh2;
    block.ssh2.hostname = host;
    block.ssh2.port = port;
    return block;
}

protocol_param echo_of(const std::string& file) {
    protocol_param block;
    block.kind = kind_echo;
    block.echo.file = file;
    return block;
}

protocol_param serial_on(unsigned com_port) {
    protocol_param block;
    block.kind = kind_serial;
    block.serial.com_port = com_port;
    return block;
}

session_end run_to_its_end(const protocol_param& block) {
    test_support::message_recorder window;
    terminal_session terminal(&window, platform::cp_utf8);
    const std::unique_ptr<protocol> transport = create_protocol(block, view_terminal, "", "xterm");
    transport->set_owner(&window, &terminal);
    EXPECT_EQ(transport->start(), 1);
    EXPECT_TRUE(test_support::wait_until([&] { return window.states().size() == 2; },
                                         std::chrono::seconds(20)));
    return transport->end_reason();
}

TEST(SessionEnd, EachTransportTellsWhyItFailed) {
    using cause = session_end::cause;
    const std::uint16_t port = test_support::free_local_port();
    const end_case cases[] = {
        {"telnet, refused",
         telnet_to("127.0.0.1", port),
         {cause::connect_failed, "127.0.0.1", port, "Connection refused", ""}},
        {"ssh2, refused",
         ssh2_to("127.0.0.1", port),
         {cause::connect_failed, "127.0.0.1", port, "Connection refused", ""}},
        {"telnet, unknown name",
         telnet_to(unknown_name, 23),
         {cause::name_not_found, unknown_name, 0, "", ""}},
        {"ssh2, unknown name",
         ssh2_to(unknown_name, 22),
         {cause::name_not_found, unknown_name, 0, "", ""}},
        {"echo, no capture",
         echo_of("/nonexistent/vantrel.cap"),
         {cause::open_failed, "/nonexistent/vantrel.cap", 0, "No such file or directory", ""}},
        {"serial, no such port", serial_on(200), {cause::no_device, "COM200", 0, "", ""}},
    };
    for (const end_case& c : cases) {
        const session_end end = run_to_its_end(c.block);
        EXPECT_EQ(end.what, c.expected.what) << c.what;
        EXPECT_EQ(end.subject, c.expected.subject) << c.what;
        EXPECT_EQ(end.port, c.expected.port) << c.what;
        EXPECT_NE(end.system.find(c.expected.system), std::string::npos)
            << c.what << ": " << end.system;
    }
}

// A stop the user asked for is no failure, and a new run forgets the last one's reason.
TEST(SessionEnd, AStopOrARestartLeavesNoReason) {
    const capture_file file(std::string(capture_marker) + "hello\r\n");
    test_support::message_recorder window;
    terminal_session terminal(&window, platform::cp_utf8);
    const std::unique_ptr<protocol> transport =
        create_protocol(echo_of(file.path() + ".missing"), view_terminal, "", "xterm");
    transport->set_owner(&window, &terminal);
    ASSERT_EQ(transport->start(), 1);
    ASSERT_TRUE(test_support::wait_until([&] { return window.states().size() == 2; }));
    ASSERT_EQ(transport->end_reason().what, session_end::cause::open_failed);

    transport->set_param(echo_of(file.path()));
    ASSERT_EQ(transport->start(), 1);
    EXPECT_FALSE(transport->end_reason()) << "a new run starts without the old reason";
    ASSERT_TRUE(test_support::wait_until([&] { return transport->state() == state_connected; }));
    transport->stop();
    EXPECT_FALSE(transport->end_reason());
}

} // namespace
