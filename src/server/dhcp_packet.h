#pragma once
// The DHCP message on the wire: the fixed header, the option search over
// the received bytes (with option overload into the file and sname fields),
// and the reply the server sends. Every read stays inside the received data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dhcp {

// The server works on one buffer of this size: it receives at most this
// much and always sends this much.
constexpr std::size_t message_size = 552;
constexpr std::size_t header_size = 240; // fixed fields and magic cookie

// Offsets of the fixed fields.
constexpr std::size_t off_op = 0;
constexpr std::size_t off_htype = 1;
constexpr std::size_t off_hlen = 2;
constexpr std::size_t off_xid = 4;
constexpr std::size_t off_flags = 10;
constexpr std::size_t off_ciaddr = 12;
constexpr std::size_t off_yiaddr = 16;
constexpr std::size_t off_siaddr = 20;
constexpr std::size_t off_giaddr = 24;
constexpr std::size_t off_chaddr = 28;
constexpr std::size_t off_sname = 44;
constexpr std::size_t off_file = 108;
constexpr std::size_t off_cookie = 236;
constexpr std::size_t off_options = 240;
constexpr std::size_t chaddr_size = 16;
constexpr std::size_t sname_size = 64;
constexpr std::size_t file_size = 128;

enum option_code : std::uint8_t {
    opt_pad = 0,
    opt_subnet = 1,
    opt_router = 3,
    opt_tftp_server = 66,
    opt_boot_file = 67,
    opt_requested_ip = 50,
    opt_lease_time = 51,
    opt_overload = 52,
    opt_message_type = 53,
    opt_server_id = 54,
    opt_parameter_list = 55,
    opt_end = 255,
};

enum message_type : std::uint8_t {
    discover = 1,
    offer = 2,
    request = 3,
    ack = 5,
    release = 7,
};

using mac_address = std::array<std::uint8_t, 6>;
using message = std::array<std::uint8_t, message_size>;

// The value of option `code`, or nullopt when it is absent or its value
// does not lie wholly inside `packet`. Packets shorter than the fixed
// header have no options.
std::optional<std::span<const std::uint8_t>> find_option(std::span<const std::uint8_t> packet,
                                                         std::uint8_t code);
// A 4-byte option as a host-order number; nullopt when absent or not 4 bytes.
std::optional<std::uint32_t> find_u32(std::span<const std::uint8_t> packet, std::uint8_t code);

// Big-endian 32-bit value at `offset`; the caller checks the size.
std::uint32_t read32(std::span<const std::uint8_t> packet, std::size_t offset);
mac_address client_mac(std::span<const std::uint8_t> packet);
// "%02X:%02X:%02X:%02X:%02X:%02X".
std::string format_mac(const mac_address& mac);
// Six hexadecimal numbers separated by ":"; nullopt for anything else.
std::optional<mac_address> parse_mac(const char* text);

// Whether the client listed `code` in its parameter request list (option 55).
bool requested(std::span<const std::uint8_t> packet, std::uint8_t code);

// What a reply carries besides the request's own fields.
struct reply_fields {
    std::uint8_t type = offer;
    std::uint32_t your_ip = 0;
    std::uint32_t server_id = 0;
    std::uint32_t lease_time = 0; // 0: no option 51
    std::uint32_t router = 0;     // 0: no option 3
    std::uint32_t subnet = 0;     // 0: no option 1
    std::string boot_file;        // at most 127 characters in the file field
    // With a boot file: the TFTP server that has it, in siaddr and as
    // option 66; 0 sends neither.
    std::uint32_t tftp_server = 0;
    bool boot_file_option = false; // the boot file also as option 67
};

// The reply to `request` (at least header_size bytes): xid, flags, ciaddr,
// giaddr and chaddr copied, options 53, 54, 51, 3, 1, 66, 67, 255 in that
// order, each only when it has a value.
message build_reply(std::span<const std::uint8_t> request, const reply_fields& fields);

} // namespace dhcp
