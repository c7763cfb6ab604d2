#pragma once
// The local sockets of port forwarding, all non-blocking: the listeners of
// local and dynamic rules, and the outgoing connections of remote rules.

#include "platform/unique_fd.h"

#include <cstdint>
#include <string>
#include <sys/socket.h>
#include <vector>

struct listen_result {
    platform::unique_fd socket; // empty when it failed
    std::string error;          // the system's words for why
};

// A listener on `address` ("*" for every address, empty for 127.0.0.1).
listen_result listen_tcp(const std::string& address, std::uint16_t port);

// The addresses of `host`, looked up now.
std::vector<sockaddr_storage> resolve_tcp(const std::string& host, std::uint16_t port,
                                          std::string& error);

// A connection to `address` that is on its way; empty when it failed at once.
platform::unique_fd start_connect(const sockaddr_storage& address);
// Whether a connection on its way has been made: 1 made, 0 still on its
// way, -1 failed.
int connect_finished(int socket);

// The numeric address and port of the peer of `socket`.
std::string peer_host(int socket, std::uint16_t& port);
