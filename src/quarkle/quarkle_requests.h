#pragma once
// The requests of the Quarkle channel. Each sends one encrypted packet and
// waits for the board's reply; all numbers are little-endian.

#include "register_map.h"

#include <cstdint>
#include <span>

struct quarkle_device;

enum : int {
    quarkle_ok = 0,
    quarkle_too_long = 64,   // payload above 60 bytes, nothing sent
    quarkle_malformed = -2,  // marker, length, sequence, check byte or reply length
    quarkle_usb_error = -19, // a transfer failed or the reply was short
    // A board's error status s comes back as -s.
};

enum quarkle_command : unsigned {
    quarkle_identify = 0,
    quarkle_read_register = 1,
    quarkle_write_register = 2,
    quarkle_store_custom = 3,
};

// Sends `payload` as `command` and copies the reply's payload, which must
// be exactly `reply.size()` bytes, into `reply`.
int send_request(quarkle_device& device, unsigned command, std::span<const std::uint8_t> payload,
                 std::span<std::uint8_t> reply);

// Fills the serial text and the two versions.
int identify(quarkle_device& device);
int read_register(quarkle_device& device, const register_id& id, std::uint16_t& value);
int write_register(quarkle_device& device, const register_id& id, std::uint16_t value);

// The most entries a custom setting holds: its count travels in one byte.
inline constexpr std::size_t quarkle_max_custom = 255;
inline constexpr std::size_t quarkle_chunk_entries = 14;

// Stores `changes` as the board's custom setting, in chunks of up to 14
// entries; stops at the first chunk that fails. A list of more than
// quarkle_max_custom entries is refused with quarkle_too_long.
int store_custom(quarkle_device& device, const changed_list& changes);

// An entry as the custom setting packs it: bit 0 mmd, bits 1-5 port,
// bits 6-8 page, bits 9-15 register, bits 16-31 value.
std::uint32_t pack_custom_entry(const register_id& id, std::uint16_t value);
