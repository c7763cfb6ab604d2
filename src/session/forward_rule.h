#pragma once
// A port-forwarding rule of an SSH2 host, written as OpenSSH's -L, -R and
// -D options take it: "[bind:]port:host:hostport" for local and remote
// forwards, "[bind:]port" for a dynamic (SOCKS) one. An IPv6 address goes
// in brackets ("[::1]:8080:[fe80::1]:80").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class forward_kind : std::uint8_t { local, remote, dynamic };

struct forward_rule {
    forward_kind kind = forward_kind::local;
    // Where the listener binds: for local and dynamic rules 127.0.0.1 when
    // empty, "*" for every address; for remote rules the server decides
    // when empty (its loopback unless its GatewayPorts says otherwise).
    std::string bind_address;
    std::uint16_t port = 0;
    // Where forwarded connections go; unused by dynamic rules, whose
    // clients name their own destination.
    std::string host;
    std::uint16_t host_port = 0;

    bool operator==(const forward_rule&) const = default;
};

// The rule that OpenSSH's option argument `text` describes for `kind`;
// nothing when it is malformed (a missing or non-numeric part, port 0 or
// above 65535, an unclosed bracket, a blank or spaced host).
std::optional<forward_rule> parse_forward(forward_kind kind, std::string_view text);

// The option argument again, IPv6 addresses in brackets.
std::string forward_text(const forward_rule& rule);

// The whole option, "-L 8080:localhost:80", as the tunnels pane and the
// configuration document show it; parse_forward_option reads it back.
std::string forward_option(const forward_rule& rule);
std::optional<forward_rule> parse_forward_option(std::string_view option);
