#pragma once
// The TCP side of an SSH2 connection: IPv4 only, as the session records
// have always been.

#include "ssh2_handles.h"

#include <cstdint>
#include <netinet/in.h>
#include <optional>
#include <string>

// A dotted address as it stands, else the first IPv4 address the name
// looks up to. 255.255.255.255 is never used: as text it is looked up as a
// name, and lookups skip it. The lookup runs where `socket`'s shutdown can
// abandon it, so a stop never waits for a slow resolver.
std::optional<in_addr> resolve_ipv4(const std::string& hostname, shared_socket& socket);

// Opens a TCP socket into `socket` first, so that a stop can shut it down
// while the connect still waits; false when the connection failed.
bool connect_ipv4(shared_socket& socket, in_addr address, std::uint16_t port);
