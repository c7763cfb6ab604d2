#pragma once
// The servers' own sockets: a plain bind first; a port below 1024 (or a
// device) the user may not bind is asked of vantrel-bind. A failure says
// why, in a form the settings page can put into words.

#include "net_socket.h"
#include "start_failure.h"

#include <cstdint>
#include <string>

struct socket_spec {
    net_socket::kind_type kind = net_socket::datagram;
    std::uint32_t address = 0; // host byte order
    std::uint16_t port = 0;
    // A device to tie the socket to, with broadcasts allowed (DHCP);
    // `address` is then 0.0.0.0.
    std::string device;
};

// Binds `socket` as `spec` says, in state open; false with `failure` set.
bool open_server_socket(net_socket& socket, const socket_spec& spec, start_failure& failure);
