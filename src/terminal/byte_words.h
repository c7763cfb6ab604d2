#pragma once
// Eight received bytes at a time: the scans for the end of a printable run
// and of a sequence's parameters test whole words and then find the first
// byte that stopped them.

#include <bit>
#include <cstdint>
#include <cstring>

namespace byte_words {

constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t high_bits = 0x8080808080808080ull;

// Eight bytes with the first one lowest, whatever the machine's order: a
// borrow in the arithmetic tests then runs only towards later bytes, so the
// first marked byte is always exact.
inline std::uint64_t load(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i, x >>= 8)
            swapped = swapped << 8 | (x & 0xFF);
        x = swapped;
    }
    return x;
}

// Index of the first byte with a bit set in `marks` (not 0).
inline int first_marked(std::uint64_t marks) {
    return std::countr_zero(marks) / 8;
}

// The first `n` bytes (0-7) of a loaded word.
inline std::uint64_t leading(int n) {
    return (std::uint64_t{1} << (8 * n)) - 1;
}

} // namespace byte_words
