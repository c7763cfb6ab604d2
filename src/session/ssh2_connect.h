#pragma once
// The TCP side of an SSH2 connection: every address the name resolves to,
// IPv6 and IPv4, tried in the resolver's order as ssh does.

#include "ssh2_handles.h"

#include <cstdint>
#include <netinet/in.h>
#include <optional>
#include <string>

// The SFTP back-end's older way, IPv4 only: a dotted address as it stands,
// else the first IPv4 address the name looks up to. 255.255.255.255 is
// never used: as text it is looked up as a name, and lookups skip it.
std::optional<in_addr> resolve_ipv4(const std::string& hostname);
// Opens a TCP socket into `socket` first, so that a stop can shut it down
// while the connect still waits; false when the connection failed.
bool connect_ipv4(shared_socket& socket, in_addr address, std::uint16_t port);

struct tcp_connect_result {
    enum class status { connected, name_not_found, failed };
    status what = status::failed;
    int error = 0; // errno of the last address tried, when it failed
};

// Opens each socket into `socket` before connecting, so that a stop can
// shut it down while the connect still waits. The limited broadcast
// address 255.255.255.255 is never used. The connected socket sends
// without delay, so typed keys leave at once.
tcp_connect_result connect_tcp(shared_socket& socket, const std::string& hostname,
                               std::uint16_t port);
