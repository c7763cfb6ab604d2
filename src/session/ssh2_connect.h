#pragma once
// The TCP side of an SSH2 connection: every address the name resolves to,
// IPv6 and IPv4, tried in the resolver's order as ssh does.

#include "ssh2_handles.h"

#include <cstdint>
#include <string>

struct tcp_connect_result {
    enum class status { connected, name_not_found, failed };
    status what = status::failed;
    int error = 0; // errno of the last address tried, when it failed
};

// The name is looked up where `socket`'s shutdown can abandon it, and each
// socket is opened into `socket` before connecting, so a stop never waits
// for a slow resolver or a connect. The limited broadcast address
// 255.255.255.255 is never used. The connected socket sends without delay,
// so typed keys leave at once.
tcp_connect_result connect_tcp(shared_socket& socket, const std::string& hostname,
                               std::uint16_t port);
