#pragma once
// The two checks the transfer protocols put behind their blocks: the
// 16-bit CRC of XMODEM and ZMODEM (polynomial 0x1021, start 0, sent high
// byte first) and ZMODEM's 32-bit CRC (the IEEE one, as in Ethernet and
// zip, sent low byte first).

#include <cstdint>
#include <span>

std::uint16_t crc16_update(std::uint16_t crc, std::uint8_t byte);
std::uint16_t crc16(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0);

// Call with 0xFFFFFFFF first and complement the end result.
std::uint32_t crc32_update(std::uint32_t crc, std::uint8_t byte);
std::uint32_t crc32(std::span<const std::uint8_t> bytes);
