// The texts that name a connection, on the command line and in connect{...}.

#include "app/connect_target.h"

#include <gtest/gtest.h>

namespace {

struct target_case {
    int line;
    const char* kind;
    const char* text;
    std::string error; // empty when it parses
    std::function<void(const protocol_param&)> check = [](const protocol_param&) {};
};

TEST(connect_target, texts_parse_into_connection_blocks) {
    const target_case cases[] = {
        {__LINE__, "ssh", "root@10.0.0.2", "",
         [](const protocol_param& p) {
             EXPECT_EQ(p.kind, kind_ssh2);
             EXPECT_EQ(p.ssh2.username, "root");
             EXPECT_EQ(p.ssh2.hostname, "10.0.0.2");
             EXPECT_EQ(p.ssh2.port, 22);
         }},
        {__LINE__, "ssh", "me@corp@[::1]:2222", "",
         [](const protocol_param& p) {
             EXPECT_EQ(p.ssh2.username, "me@corp");
             EXPECT_EQ(p.ssh2.hostname, "::1");
             EXPECT_EQ(p.ssh2.port, 2222);
         }},
        {__LINE__, "ssh", "board", "",
         [](const protocol_param& p) { EXPECT_EQ(p.ssh2.username, ""); }},
        {__LINE__, "telnet", "switch:2323", "",
         [](const protocol_param& p) {
             EXPECT_EQ(p.kind, kind_telnet);
             EXPECT_EQ(p.telnet.hostname, "switch");
             EXPECT_EQ(p.telnet.port, 2323);
         }},
        {__LINE__, "serial", "/dev/pts/4", "",
         [](const protocol_param& p) {
             EXPECT_EQ(p.kind, kind_serial);
             EXPECT_EQ(p.serial.device, "/dev/pts/4");
             EXPECT_EQ(p.serial.baudrate, 115200u);
         }},
        {__LINE__, "serial", "ttyUSB0,9600,7E2", "",
         [](const protocol_param& p) {
             EXPECT_EQ(p.serial.device, "/dev/ttyUSB0");
             EXPECT_EQ(p.serial.baudrate, 9600u);
             EXPECT_EQ(p.serial.databits, 7);
             EXPECT_EQ(p.serial.parity, 2);
             EXPECT_EQ(p.serial.stopbits, 2);
         }},
        {__LINE__, "serial", "COM3,57600,8N1.5", "",
         [](const protocol_param& p) {
             EXPECT_EQ(p.serial.device, "");
             EXPECT_EQ(p.serial.com_port, 3);
             EXPECT_EQ(p.serial.stopbits, 1);
         }},
        {__LINE__, "echo", "/tmp/x.cap", "",
         [](const protocol_param& p) { EXPECT_EQ(p.echo.file, "/tmp/x.cap"); }},
        {__LINE__, "ssh", "root@", "no host name"},
        {__LINE__, "ssh", "host:0", "the port must be"},
        {__LINE__, "telnet", "host:65536", "the port must be"},
        {__LINE__, "telnet", "[::1", "missing ]"},
        {__LINE__, "telnet", "[::1]x", "unexpected text"},
        {__LINE__, "serial", "/dev/ttyS0,fast", "the baud rate"},
        {__LINE__, "serial", "/dev/ttyS0,9600,9N1", "the frame"},
        {__LINE__, "serial", "/dev/ttyS0,9600,8X1", "the frame"},
        {__LINE__, "serial", ",9600", "no serial device"},
        {__LINE__, "ftp", "host", "unknown kind"},
        {__LINE__, "host", "lab board", "no host named \"lab board\""},
    };
    for (const target_case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto target = parse_connect_target(c.kind, c.text, nullptr, error);
        if (c.error.empty()) {
            ASSERT_TRUE(target) << error;
            c.check(target->host.connection);
        } else {
            EXPECT_FALSE(target);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(connect_target, catalogue_hosts_are_found_by_a_unique_name) {
    host_group root{std::string(all_hosts), {}};
    host_record board = make_host_record();
    board.name = "board";
    board.connection.kind = kind_telnet;
    board.connection.telnet.hostname = "10.1.1.1";
    host_group lab{"lab", {}};
    lab.nodes.push_back({board});
    host_record twin = make_host_record();
    twin.name = "twin";
    lab.nodes.push_back({twin});
    root.nodes.push_back({lab});
    root.nodes.push_back({twin});

    std::string error;
    const auto found = parse_connect_target("host", "board", &root, error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->host.uuid, board.uuid);
    EXPECT_EQ(found->host.connection.telnet.hostname, "10.1.1.1");
    EXPECT_FALSE(parse_connect_target("host", "twin", &root, error));
    EXPECT_EQ(error, "more than one host is named \"twin\"");
}

} // namespace
