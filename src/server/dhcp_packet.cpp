#include "dhcp_packet.h"

#include "net_socket.h"

#include <algorithm>
#include <cstdio>

namespace dhcp {

namespace {

constexpr std::uint8_t magic_cookie[4] = {99, 130, 83, 99};

struct area {
    std::size_t begin;
    std::size_t end;
};

// Walks one option area for `code`. Pad bytes are skipped; the walk ends at
// the end option, at the area's end, or at an option whose length runs
// past the area. `overload` takes the value of option 52 when it is seen.
std::optional<std::span<const std::uint8_t>> search_area(std::span<const std::uint8_t> packet,
                                                         area where, std::uint8_t code,
                                                         std::uint8_t* overload) {
    std::size_t at = where.begin;
    while (at < where.end) {
        const std::uint8_t found = packet[at];
        if (found == opt_end) break;
        if (found == opt_pad) {
            ++at;
            continue;
        }
        if (at + 1 >= where.end) break;
        const std::size_t length = packet[at + 1];
        const std::size_t value = at + 2;
        if (value + length > where.end) break;
        if (found == code) return packet.subspan(value, length);
        if (found == opt_overload && overload && length >= 1) *overload = packet[value];
        at = value + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::span<const std::uint8_t>> find_option(std::span<const std::uint8_t> packet,
                                                         std::uint8_t code) {
    if (packet.size() <= off_options) return std::nullopt;
    std::uint8_t overload = 0;
    if (auto value = search_area(packet, {off_options, packet.size()}, code, &overload))
        return value;
    // The overloaded fields are searched once each and never overload again,
    // so an option 52 inside them cannot send the search round in circles.
    if (overload & 1)
        if (auto value = search_area(packet, {off_file, off_file + file_size}, code, nullptr))
            return value;
    if (overload & 2)
        if (auto value = search_area(packet, {off_sname, off_sname + sname_size}, code, nullptr))
            return value;
    return std::nullopt;
}

std::optional<std::uint32_t> find_u32(std::span<const std::uint8_t> packet, std::uint8_t code) {
    const auto value = find_option(packet, code);
    if (!value || value->size() != 4) return std::nullopt;
    return read32(*value, 0);
}

bool requested(std::span<const std::uint8_t> packet, std::uint8_t code) {
    const auto list = find_option(packet, opt_parameter_list);
    return list && std::ranges::find(*list, code) != list->end();
}

std::uint32_t read32(std::span<const std::uint8_t> packet, std::size_t offset) {
    return std::uint32_t{packet[offset]} << 24 | std::uint32_t{packet[offset + 1]} << 16 |
           std::uint32_t{packet[offset + 2]} << 8 | packet[offset + 3];
}

mac_address client_mac(std::span<const std::uint8_t> packet) {
    mac_address mac{};
    std::copy_n(packet.begin() + off_chaddr, mac.size(), mac.begin());
    return mac;
}

std::string format_mac(const mac_address& mac) {
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

std::optional<mac_address> parse_mac(const char* text) {
    unsigned parts[6];
    if (!text || std::sscanf(text, "%x:%x:%x:%x:%x:%x", &parts[0], &parts[1], &parts[2], &parts[3],
                             &parts[4], &parts[5]) != 6)
        return std::nullopt;
    mac_address mac{};
    for (std::size_t i = 0; i < mac.size(); ++i)
        mac[i] = static_cast<std::uint8_t>(parts[i]);
    return mac;
}

namespace {

std::uint8_t* put32(std::uint8_t* at, std::uint32_t value) {
    *at++ = static_cast<std::uint8_t>(value >> 24);
    *at++ = static_cast<std::uint8_t>(value >> 16);
    *at++ = static_cast<std::uint8_t>(value >> 8);
    *at++ = static_cast<std::uint8_t>(value);
    return at;
}

std::uint8_t* put_option32(std::uint8_t* at, std::uint8_t code, std::uint32_t value) {
    *at++ = code;
    *at++ = 4;
    return put32(at, value);
}

// A text option; one option holds at most 255 bytes.
std::uint8_t* put_text_option(std::uint8_t* at, std::uint8_t code, std::string_view text) {
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    *at++ = code;
    *at++ = static_cast<std::uint8_t>(length);
    return std::copy_n(text.begin(), length, at);
}

} // namespace

message build_reply(std::span<const std::uint8_t> request, const reply_fields& fields) {
    message reply{};
    reply[off_op] = 2;
    reply[off_htype] = 1;
    reply[off_hlen] = 6;
    auto copy = [&](std::size_t offset, std::size_t size) {
        std::copy_n(request.begin() + offset, size, reply.begin() + offset);
    };
    copy(off_xid, 4);
    copy(off_flags, 2);
    copy(off_ciaddr, 4);
    copy(off_giaddr, 4);
    copy(off_chaddr, chaddr_size);
    put32(&reply[off_yiaddr], fields.your_ip);
    const bool boot = !fields.boot_file.empty() && fields.tftp_server != 0;
    if (boot) put32(&reply[off_siaddr], fields.tftp_server);
    std::copy_n(fields.boot_file.begin(), std::min(fields.boot_file.size(), file_size - 1),
                reply.begin() + off_file);
    std::copy_n(magic_cookie, 4, reply.begin() + off_cookie);
    std::uint8_t* at = &reply[off_options];
    *at++ = opt_message_type;
    *at++ = 1;
    *at++ = fields.type;
    at = put_option32(at, opt_server_id, fields.server_id);
    if (fields.lease_time) at = put_option32(at, opt_lease_time, fields.lease_time);
    if (fields.router) at = put_option32(at, opt_router, fields.router);
    if (fields.subnet) at = put_option32(at, opt_subnet, fields.subnet);
    // The options come to at most 27 + 17 + 257 bytes and the end option,
    // inside the 312 of the option area.
    if (boot) at = put_text_option(at, opt_tftp_server, format_ipv4(fields.tftp_server));
    if (boot && fields.boot_file_option) at = put_text_option(at, opt_boot_file, fields.boot_file);
    *at = opt_end;
    return reply;
}

} // namespace dhcp
