#pragma once
// What every Quarkle board of this family shares: its USB identity and
// endpoints, the key of the encrypted channel and the namespace of the
// exported register files. The key belongs to the firmware of the family,
// not to a user, so it lives here beside the other family settings.

#include <array>
#include <cstdint>

inline constexpr std::uint16_t quarkle_vendor_id = 0x7902;
inline constexpr std::uint16_t quarkle_product_id = 0x0101;
inline constexpr unsigned char quarkle_endpoint_out = 0x01;
inline constexpr unsigned char quarkle_endpoint_in = 0x81;
inline constexpr unsigned quarkle_send_ms = 100;
inline constexpr unsigned quarkle_reply_ms = 3000;

// The AES-128 key the firmware of the family decrypts and encrypts with.
inline constexpr std::array<std::uint8_t, 16> quarkle_channel_key{
    0x51, 0x75, 0x61, 0x72, 0x6B, 0x6C, 0x65, 0x2D, 0x43, 0x68, 0x61, 0x6E, 0x6E, 0x65, 0x6C, 0x31};

// The "xmlns" of exported files; an import accepts exactly this text.
inline constexpr char quarkle_namespace[] = "http://quarkle.example/conf";
static_assert(sizeof(quarkle_namespace) - 1 == 27);
