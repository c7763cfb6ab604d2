#pragma once
// TFTP packets: the opcodes, the error codes this server answers with, and
// the few bytes of framing. Numbers are in network byte order.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tftp {

enum opcode : std::uint16_t {
    op_rrq = 1,
    op_wrq = 2,
    op_data = 3,
    op_ack = 4,
    op_error = 5,
    op_oack = 6,
};

enum error_code : int {
    no_error = -1,
    not_defined = 0,
    file_not_found = 1,
    access_violation = 2,
    disk_full = 3,
    unknown_transfer = 5,
    file_exists = 6,
    option_refused = 8,
};

// The block size of a transfer that negotiated none.
inline constexpr std::size_t block_size = 512;
inline constexpr std::size_t header_size = 4;
// The most this server reads of one datagram: any datagram whole, so that
// one larger than its transfer's blocks is seen as such and not cut short.
inline constexpr std::size_t receive_size = 65536;

inline std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

inline void write16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value);
}

// The file name and mode of an RRQ or WRQ, and where its options begin.
struct request {
    std::string_view name;
    std::string_view mode;
    std::size_t options_at = 0; // offset in the packet
};

enum class request_fault { none, name_overflow, mode_overflow };

// Cuts `packet` (opcode included) into its name and mode.
inline request_fault parse_request(std::span<const std::uint8_t> packet, request& out) {
    const std::string_view text(reinterpret_cast<const char*>(packet.data()) + 2,
                                packet.size() - 2);
    const std::size_t name_end = text.find('\0');
    if (name_end == std::string_view::npos) return request_fault::name_overflow;
    const std::size_t mode_end = text.find('\0', name_end + 1);
    if (mode_end == std::string_view::npos) return request_fault::mode_overflow;
    out.name = text.substr(0, name_end);
    out.mode = text.substr(name_end + 1, mode_end - name_end - 1);
    out.options_at = 2 + mode_end + 1;
    return request_fault::none;
}

} // namespace tftp
