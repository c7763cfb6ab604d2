#include "quarkle_requests.h"

#include "quarkle_device.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string version_text(std::uint16_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "V%u.%u", unsigned(word >> 8), unsigned(word & 0xFF));
    return text;
}

std::array<std::uint8_t, 4> id_bytes(const register_id& id) {
    return {id.mmd, id.phy, id.page, id.reg};
}

} // namespace

int send_request(quarkle_device& device, unsigned command, std::span<const std::uint8_t> payload,
                 std::span<std::uint8_t> reply) {
    if (payload.size() > quarkle_max_payload) return quarkle_too_long;
    const unsigned sequence = ++device.sequence & 0x0F;
    quarkle_packet packet = make_packet(command, sequence, payload);
    if (!device.cipher.encrypt(packet) || !device.link->send(packet)) return quarkle_usb_error;

    if (!device.link->receive(packet) || !device.cipher.decrypt(packet)) return quarkle_usb_error;
    const std::optional<packet_header> header = read_header(packet);
    if (!header || header->sequence != sequence) return quarkle_malformed;
    if (header->code != 0) return -int(header->code);
    if (header->length != reply.size()) return quarkle_malformed;
    std::copy_n(payload_of(packet).begin(), reply.size(), reply.begin());
    return quarkle_ok;
}

int identify(quarkle_device& device) {
    std::array<std::uint8_t, 16> reply;
    const int result = send_request(device, quarkle_identify, {}, reply);
    if (result != quarkle_ok) return result;
    std::string serial;
    for (std::size_t i = 0; i < 12; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", unsigned(reply[i]));
        serial += hex;
    }
    device.serial_text = std::move(serial);
    device.hardware_version = version_text(word_at(reply, 12));
    device.firmware_version = version_text(word_at(reply, 14));
    return quarkle_ok;
}

int read_register(quarkle_device& device, const register_id& id, std::uint16_t& value) {
    std::array<std::uint8_t, 2> reply;
    const int result = send_request(device, quarkle_read_register, id_bytes(id), reply);
    if (result == quarkle_ok) value = word_at(reply, 0);
    return result;
}

int write_register(quarkle_device& device, const register_id& id, std::uint16_t value) {
    const std::array<std::uint8_t, 6> payload{id.mmd,
                                              id.phy,
                                              id.page,
                                              id.reg,
                                              static_cast<std::uint8_t>(value),
                                              static_cast<std::uint8_t>(value >> 8)};
    return send_request(device, quarkle_write_register, payload, {});
}

std::uint32_t pack_custom_entry(const register_id& id, std::uint16_t value) {
    return std::uint32_t(id.mmd & 0x01) | std::uint32_t(id.phy & 0x1F) << 1 |
           std::uint32_t(id.page & 0x07) << 6 | std::uint32_t(id.reg & 0x7F) << 9 |
           std::uint32_t(value) << 16;
}

// The board checks the whole setting with the count and the XOR of every
// packed byte, which each chunk repeats. The payload area is reused from
// chunk to chunk, as the firmware has always received it: after a shorter
// last chunk the previous chunk's bytes remain.
int store_custom(quarkle_device& device, const changed_list& changes) {
    if (changes.size() > quarkle_max_custom) return quarkle_too_long;
    std::vector<std::uint8_t> packed;
    packed.reserve(changes.size() * 4);
    for (const auto& [id, value] : changes) {
        const std::uint32_t word = pack_custom_entry(id, value);
        for (int shift = 0; shift < 32; shift += 8)
            packed.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    std::uint8_t xor_byte = 0;
    for (const std::uint8_t b : packed)
        xor_byte ^= b;

    std::array<std::uint8_t, quarkle_max_payload> payload{};
    for (std::size_t first = 0; first < changes.size(); first += quarkle_chunk_entries) {
        const std::size_t count = std::min(quarkle_chunk_entries, changes.size() - first);
        payload[0] = static_cast<std::uint8_t>(changes.size());
        payload[1] = xor_byte;
        payload[2] = static_cast<std::uint8_t>(first);
        payload[3] = static_cast<std::uint8_t>(count);
        std::copy_n(packed.begin() + std::ptrdiff_t(first * 4), count * 4, payload.begin() + 4);
        const int result = send_request(device, quarkle_store_custom, payload, {});
        if (result != quarkle_ok) return result;
    }
    return quarkle_ok;
}
