#pragma once
// Raw DHCP client messages for the server's tests, the pools they serve,
// and the server's log lines captured.

#include "log_capture.h"
#include "server/dhcp_device.h"
#include "server/dhcp_packet.h"
#include "server/dhcp_pool.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dhcp_test {

using bytes = std::vector<std::uint8_t>;

constexpr dhcp::mac_address mac_a{0x02, 0x00, 0x00, 0x00, 0x00, 0x0a};
constexpr dhcp::mac_address mac_b{0x02, 0x00, 0x00, 0x00, 0x00, 0x0b};
constexpr dhcp::mac_address mac_s{0x02, 0x00, 0x00, 0x00, 0x00, 0x5a};

constexpr std::uint32_t self = 0xC6120001;  // 198.18.0.1, the server
constexpr std::uint32_t first = 0xC6120064; // 198.18.0.100
constexpr std::uint32_t fixed = 0xC61200C8; // 198.18.0.200
// The served device's one address: `self` on a /24.
inline const std::vector<dhcp::own_address> own_self{{self, 0xFFFFFF00}};

// A range of `count` addresses from `first` (subnet /24, router `self`,
// lease 600 s, boot file "boot.img") and the static binding of `fixed` to mac_s.
inline std::vector<dhcp_pool> test_pools(std::uint32_t count) {
    dhcp_pool range;
    range.start_ip = first;
    range.ip_num = count;
    range.lease_time = 600;
    range.subnet = 0xFFFFFF00;
    range.router = self;
    range.boot_file = "boot.img";
    dhcp_pool binding;
    binding.dynamic = false;
    binding.static_ip = fixed;
    binding.mac = mac_s;
    return {range, binding};
}

inline void put32(bytes& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

inline bytes option(std::uint8_t code, bytes value) {
    bytes out{code, static_cast<std::uint8_t>(value.size())};
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

inline bytes option32(std::uint8_t code, std::uint32_t value) {
    bytes out{code, 4, 0, 0, 0, 0};
    put32(out, 2, value);
    return out;
}

// A client message: the fixed header, the magic cookie, option 53 with
// `type` unless it is 0, then `options` and the end option, padded to 300
// bytes as most clients send it.
inline bytes client_message(std::uint8_t type, const dhcp::mac_address& mac,
                            const std::vector<bytes>& options = {}, std::uint32_t ciaddr = 0) {
    bytes packet(dhcp::header_size, 0);
    packet[dhcp::off_op] = 1;
    packet[dhcp::off_htype] = 1;
    packet[dhcp::off_hlen] = 6;
    put32(packet, dhcp::off_xid, 0x12345678);
    packet[dhcp::off_flags] = 0x80;
    put32(packet, dhcp::off_ciaddr, ciaddr);
    std::copy(mac.begin(), mac.end(), packet.begin() + dhcp::off_chaddr);
    const std::uint8_t cookie[] = {99, 130, 83, 99};
    std::copy(std::begin(cookie), std::end(cookie), packet.begin() + dhcp::off_cookie);
    std::vector<bytes> all = options;
    if (type) all.insert(all.begin(), option(dhcp::opt_message_type, {type}));
    for (const bytes& each : all)
        packet.insert(packet.end(), each.begin(), each.end());
    packet.push_back(dhcp::opt_end);
    if (packet.size() < 300) packet.resize(300, 0);
    return packet;
}

using server_test::log_capture;

} // namespace dhcp_test
