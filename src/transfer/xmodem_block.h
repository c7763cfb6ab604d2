#pragma once
// The block layer XMODEM and YMODEM share: SOH (128 bytes) or STX (1024),
// the block number and its complement, the data padded with SUB, then an
// 8-bit sum or a 16-bit CRC.

#include <cstdint>
#include <span>
#include <string>

namespace xmodem {

inline constexpr unsigned char SOH = 0x01, STX = 0x02, EOT = 0x04, ACK = 0x06, NAK = 0x15,
                               CAN = 0x18, SUB = 0x1A, CRC_REQUEST = 'C';
inline constexpr std::size_t short_block = 128, long_block = 1024;

// `data` fills at most one block of `size` bytes; the rest is padded with `pad`.
std::string make_block(std::uint8_t number, std::span<const char> data, std::size_t size, bool crc,
                       char pad = SUB);

// The check of a block's data as it is sent after it.
bool check_block(std::span<const std::uint8_t> data, std::span<const std::uint8_t> check, bool crc);

} // namespace xmodem
