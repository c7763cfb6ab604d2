#include "session/protocol_param.h"

#include <gtest/gtest.h>

namespace {

protocol_param sample_block(int kind) {
    protocol_param p;
    p.kind = kind;
    p.ssh2.hostname = "build.example";
    p.ssh2.port = 2222;
    p.telnet.hostname = "router";
    p.serial.com_port = 7;
    p.serial.baudrate = 9600;
    p.echo.file = "/tmp/demo.cap";
    return p;
}

TEST(ProtocolParam, DefaultsMatchAFreshHostRecord) {
    const protocol_param p;
    EXPECT_EQ(p.ssh2.port, 22);
    EXPECT_EQ(p.ssh2.interval, 180u);
    EXPECT_FALSE(p.ssh2.keep_alive);
    EXPECT_EQ(p.telnet.port, 23);
    EXPECT_EQ(p.serial.baudrate, 115200u);
    EXPECT_EQ(p.serial.com_port, 1);
    EXPECT_EQ(p.serial.parity, 0);
    EXPECT_EQ(p.serial.databits, 8);
    EXPECT_EQ(p.serial.stopbits, 0);
    EXPECT_TRUE(p.echo.file.empty());
}

TEST(ProtocolParam, TitlesDescriptionsAndNamesOfEachRecord) {
    struct row {
        int kind;
        const char* title;
        const char* description;
        const char* name;
    };
    const row rows[] = {
        {kind_ssh2, "build.example (SSH2)", "Protocol: SSH2\r\nHost: build.example\r\nPort: 2222",
         "SSH2"},
        {kind_telnet, "router (Telnet)", "Protocol: Telnet\r\nHost: router\r\nPort: 23", "Telnet"},
        {kind_serial, "Serial COM7", "COM: 7\r\nBaudrate: 9600", "Serial"},
        {kind_echo, "Echo", "Echo", "Echo"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const protocol_param block = sample_block(r.kind);
        const param_interface* record = block.selected();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->get_title(), r.title);
        EXPECT_EQ(record->get_description(), r.description);
        EXPECT_EQ(record->get_name(), r.name);
        EXPECT_EQ(block.title(), r.title);
        EXPECT_EQ(protocol_kind_from_name(r.name), r.kind);
    }
}

TEST(ProtocolParam, UnknownKindsAndNames) {
    EXPECT_EQ(sample_block(4).selected(), nullptr);
    EXPECT_EQ(sample_block(-1).title(), "");
    for (const char* name : {"", "ssh2", "Telnet ", "RAW", "Echo\r\n"})
        EXPECT_EQ(protocol_kind_from_name(name), kind_unknown) << '"' << name << '"';
}

} // namespace
