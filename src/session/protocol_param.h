#pragma once
// The connection block of a host record: one parameter record per transport,
// all four always present with their defaults, and the kind that selects
// the one in use. All text is UTF-8.

#include "forward_rule.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum protocol_kind : int {
    kind_ssh2 = 0,
    kind_telnet = 1,
    kind_serial = 2,
    kind_echo = 3,
    kind_unknown = 4, // a "Protocol" name that none of the records carries
};

class param_interface {
  public:
    virtual ~param_interface() = default;
    // The default display name of a host made from these parameters.
    virtual std::string get_title() const = 0;
    // Several lines separated by CR LF.
    virtual std::string get_description() const = 0;
    // The value of the "Protocol" key in the host file.
    virtual std::string get_name() const = 0;
};

struct ssh2_param final : param_interface {
    std::string hostname;
    std::uint16_t port = 22;
    std::string username;
    std::string password;
    bool keep_alive = false;
    std::uint32_t interval = 180; // seconds
    // The identity file tried after the agent's keys; empty for the one
    // ~/.ssh/config names, else OpenSSH's default files.
    std::string private_key;
    // The hosts the connection goes through first, as OpenSSH's ProxyJump
    // names them: catalogue host names or [user@]host[:port], separated by
    // commas, in the order they are reached. Empty for the ProxyJump of
    // ~/.ssh/config, if any; "none" for a direct connection.
    std::string jump_host;
    // Ports forwarded while a terminal session is connected, in order.
    std::vector<forward_rule> forwards;
    // Connects again, waiting longer after every failed try, when the
    // connection drops; never after a Disconnect or a refused login.
    bool auto_reconnect = false;

    std::string get_title() const override;
    std::string get_description() const override;
    std::string get_name() const override { return "SSH2"; }
};

struct telnet_param final : param_interface {
    std::string hostname;
    std::uint16_t port = 23;
    bool auto_reconnect = false; // as ssh2_param's

    std::string get_title() const override;
    std::string get_description() const override;
    std::string get_name() const override { return "Telnet"; }
};

struct serial_param final : param_interface {
    std::uint32_t baudrate = 115200;
    std::uint16_t com_port = 1;
    std::uint16_t parity = 0; // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint16_t databits = 8;
    std::uint16_t stopbits = 0; // 0 one, 1 one and a half, 2 two
    std::uint16_t flow = 0;     // 0 none, 1 RTS/CTS, 2 XON/XOFF
    // What the Enter key sends.
    enum : std::uint16_t { enter_cr = 0, enter_lf = 1, enter_crlf = 2 };
    std::uint16_t line_ending = enter_cr;
    std::string_view enter_bytes() const {
        return line_ending == enter_lf ? "\n" : line_ending == enter_crlf ? "\r\n" : "\r";
    }
    bool local_echo = false; // what is sent shows in the terminal too
    // A device path that takes the place of the COM number (/dev/ttyUSB0,
    // a /dev/serial/by-id name, a headless run's --serial /dev/pts/3).
    std::string device;

    std::string get_title() const override;
    std::string get_description() const override;
    std::string get_name() const override { return "Serial"; }
};

struct echo_param final : param_interface {
    std::string file; // the capture file to replay

    std::string get_title() const override { return "Echo"; }
    std::string get_description() const override { return "Echo"; }
    std::string get_name() const override { return "Echo"; }
};

struct protocol_param {
    int kind = kind_ssh2;
    ssh2_param ssh2;
    telnet_param telnet;
    serial_param serial;
    echo_param echo;

    // The record that `kind` selects; null for any other kind.
    const param_interface* selected() const;
    // The selected record's title; empty for any other kind.
    std::string title() const;
};

// The kind whose record carries `name` as its "Protocol" name, else kind_unknown.
int protocol_kind_from_name(std::string_view name);
