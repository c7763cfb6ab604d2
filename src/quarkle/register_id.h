#pragma once
// The key of every Quarkle register and its text form: "M" for a clause-45
// MMD register, then port-page-register, as in M3-7-60 or 2-0-4.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct register_id {
    std::uint8_t mmd = 0;  // 1 for a clause-45 MMD register
    std::uint8_t phy = 0;  // PHY port or switch block
    std::uint8_t page = 0; // register page, or the MMD device
    std::uint8_t reg = 0;

    // The four bytes read as a little-endian word: registers sort by
    // number first, then page, port and kind.
    constexpr std::uint32_t key() const {
        return std::uint32_t(mmd) | std::uint32_t(phy) << 8 | std::uint32_t(page) << 16 |
               std::uint32_t(reg) << 24;
    }
    friend constexpr bool operator<(const register_id& a, const register_id& b) {
        return a.key() < b.key();
    }
    friend constexpr bool operator==(const register_id& a, const register_id& b) {
        return a.key() == b.key();
    }
};

std::string register_text(const register_id& id);

// An optional "M" and three decimal numbers (0 to 255) joined by "-";
// anything else is no register.
std::optional<register_id> parse_register_text(std::string_view text);
