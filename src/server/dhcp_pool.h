#pragma once
// One pool of the DHCP server: a dynamic range (a start address and a
// count) or a static binding of one address to one MAC, with what the
// replies for its addresses carry.

#include "dhcp_packet.h"

#include <cstdint>
#include <string>

struct dhcp_pool {
    bool dynamic = true;
    std::uint32_t start_ip = 0; // host order
    std::uint32_t ip_num = 0;
    std::uint32_t static_ip = 0; // host order
    dhcp::mac_address mac{};
    std::uint32_t lease_time = 172800; // seconds; 0 = no lease-time option
    std::uint32_t subnet = 0;          // 0 = none
    std::uint32_t router = 0;          // 0 = none
    std::string boot_file;             // empty = none
    // Where a client fetches the boot file; 0 = this machine, the server's
    // own address on the client's subnet.
    std::uint32_t tftp_server = 0;

    // Whether `ip` is one of a dynamic pool's addresses.
    bool holds(std::uint32_t ip) const {
        return dynamic && ip >= start_ip && std::uint64_t{ip} < std::uint64_t{start_ip} + ip_num;
    }

    bool operator==(const dhcp_pool&) const = default;
};
