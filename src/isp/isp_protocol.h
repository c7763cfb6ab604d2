#pragma once
// The USART protocol of the STM32 system-memory bootloader, one command per
// function. Every function returns one of the result codes below.

#include <cstddef>
#include <cstdint>
#include <span>

class isp_port;

enum isp_result : unsigned {
    isp_ok = 0,
    isp_read_error = 1,
    isp_write_error = 2, // or fewer bytes written than asked
    isp_timeout = 3,
    isp_nack = 4,
    isp_bad_arguments = 5,
};

inline constexpr std::uint8_t isp_ack_byte = 0x79;
inline constexpr std::uint8_t isp_nack_byte = 0x1F; // any other reply counts as ACK
inline constexpr unsigned isp_reply_ms = 1000;
inline constexpr std::size_t isp_max_block = 256;
// Pages a page-list erase can name: numbers are one byte, and a count byte
// of 0xFF asks for the global erase instead of 256 pages.
inline constexpr unsigned isp_max_pages = 255;
inline constexpr unsigned isp_page_limit = 256; // first page number that cannot be named
// The `count` of isp_erase that asks for the global erase.
inline constexpr unsigned isp_all_pages = 0;

// Reads until `buffer` is full or `limit_ms` passed, resting 1 ms whenever
// nothing has come. A stopped job counts as a time-out.
unsigned isp_read(isp_port& port, std::span<std::uint8_t> buffer, unsigned limit_ms);

// XOR of the bytes.
std::uint8_t isp_checksum(std::span<const std::uint8_t> bytes);

// 0x7F, on which the bootloader measures the speed, and its reply.
unsigned isp_sync(isp_port& port);

// 1 to 256 bytes; the block is padded with 0xFF (erased flash) to a
// multiple of 4 as the bootloader wants it.
unsigned isp_write_memory(isp_port& port, std::uint32_t address,
                          std::span<const std::uint8_t> data);

// Fills `buffer` (1 to 256 bytes). `read_protected` tells whether the
// bootloader refused the command itself, as it does under read-out protection.
unsigned isp_read_memory(isp_port& port, std::uint32_t address, std::span<std::uint8_t> buffer,
                         bool& read_protected);

// `count` pages from `first_page` on (at most isp_max_pages, all below
// isp_page_limit), or isp_all_pages for the global erase.
unsigned isp_erase(isp_port& port, bool& read_protected, unsigned first_page, unsigned count);

// Lifts read-out protection; the chip erases its flash, answers a second
// time (within 10 s) and resets.
unsigned isp_readout_unprotect(isp_port& port);
