#pragma once
// The 64-byte packet of the Quarkle channel, the same in both directions:
// marker 0x58, then a little-endian header word whose bits 8-13 hold the
// payload length, bits 14-17 the sequence number, bits 18-23 the command
// (request) or status (reply, 0 = success) and bits 24-31 the check byte,
// then 60 bytes of payload.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr std::size_t quarkle_packet_size = 64;
inline constexpr std::size_t quarkle_max_payload = 60;
inline constexpr std::size_t quarkle_payload_offset = 4;
inline constexpr std::uint8_t quarkle_marker = 0x58;

using quarkle_packet = std::array<std::uint8_t, quarkle_packet_size>;

struct packet_header {
    unsigned length;   // 0 to 60
    unsigned sequence; // 0 to 15
    unsigned code;     // command or status, 0 to 63
};

// XOR of all 64 bytes with the check byte taken as 0.
std::uint8_t check_byte(const quarkle_packet& packet);

// A packet with its check byte; `payload` (at most 60 bytes, longer is cut)
// is followed by zeros.
quarkle_packet make_packet(unsigned code, unsigned sequence, std::span<const std::uint8_t> payload);

// The header of a decrypted packet; nothing when the marker, the length or
// the check byte is wrong.
std::optional<packet_header> read_header(const quarkle_packet& packet);

inline std::span<const std::uint8_t> payload_of(const quarkle_packet& packet) {
    return std::span(packet).subspan(quarkle_payload_offset);
}
