#pragma once
// What a script or a headless run names to connect to, as text:
// "ssh" [user@]host[:port], "telnet" host[:port], "serial"
// DEVICE[,baud[,frame]] (DEVICE a path, a /dev name or COMn; frame like
// "8N1"), "echo" a capture file, or "host" the name of a host in the
// catalogue. Hosts in brackets ("[::1]:2222") may hold colons.

#include "session/host_record.h"

#include <optional>
#include <string>
#include <string_view>

struct connect_target {
    host_record
        host; // the connection block, the terminal settings and, from the catalogue, the uuid
};

// The target, or nullopt with `error` telling what is wrong. `catalogue`
// is searched for "host" targets; null when there is none.
std::optional<connect_target> parse_connect_target(std::string_view kind, std::string_view text,
                                                   const host_group* catalogue, std::string& error);
