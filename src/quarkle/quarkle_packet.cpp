/*
 * Builds and checks the 64-byte channel packets. make_packet packs length, sequence and code into
 * the header word beside the marker, and sets the check byte last because it covers every other
 * byte. read_header unpacks the same bit fields and rejects a packet whose marker, length or check
 * byte is wrong.
 */
#include "quarkle_packet.h"

#include <algorithm>

namespace {

constexpr std::size_t check_offset = 3;

std::uint32_t header_word(const quarkle_packet& packet) {
    return std::uint32_t(packet[0]) | std::uint32_t(packet[1]) << 8 |
           std::uint32_t(packet[2]) << 16 | std::uint32_t(packet[3]) << 24;
}

} // namespace

std::uint8_t check_byte(const quarkle_packet& packet) {
    std::uint8_t check = 0;
    for (std::size_t i = 0; i < packet.size(); ++i)
        if (i != check_offset) check ^= packet[i];
    return check;
}

quarkle_packet make_packet(unsigned code, unsigned sequence,
                           std::span<const std::uint8_t> payload) {
    const std::size_t length = std::min(payload.size(), quarkle_max_payload);
    // Code 5, sequence 3 and length 2 give 0x58 | 2<<8 | 3<<14 | 5<<18 = 0x14C258. Byte 3 stays
    // zero until the check byte is stored.
    const std::uint32_t word = quarkle_marker | std::uint32_t(length & 0x3F) << 8 |
                               std::uint32_t(sequence & 0x0F) << 14 |
                               std::uint32_t(code & 0x3F) << 18;
    quarkle_packet packet{};
    packet[0] = static_cast<std::uint8_t>(word);
    packet[1] = static_cast<std::uint8_t>(word >> 8);
    packet[2] = static_cast<std::uint8_t>(word >> 16);
    std::copy_n(payload.begin(), length, packet.begin() + quarkle_payload_offset);
    packet[check_offset] = check_byte(packet);
    return packet;
}

std::optional<packet_header> read_header(const quarkle_packet& packet) {
    const std::uint32_t word = header_word(packet);
    const packet_header header{(word >> 8) & 0x3F, (word >> 14) & 0x0F, (word >> 18) & 0x3F};
    if (packet[0] != quarkle_marker || header.length > quarkle_max_payload ||
        packet[check_offset] != check_byte(packet))
        return std::nullopt;
    return header;
}
