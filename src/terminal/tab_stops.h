#pragma once
// Tab stops as a bitmap: bit j of byte k is column 8k+j. Bytes start (and are
// added) as 0x01, so the default stops are columns 0, 8, 16, ...

#include <cstdint>
#include <vector>

class tab_stops {
  public:
    explicit tab_stops(int cols) : bits_((cols + 7) / 8, 0x01) {}

    bool is_set(int col) const {
        const auto k = static_cast<std::size_t>(col / 8);
        return k < bits_.size() && (bits_[k] >> (col % 8) & 1) != 0;
    }
    void set(int col) { bits_[col / 8] |= static_cast<std::uint8_t>(1u << (col % 8)); }
    void clear(int col) { bits_[col / 8] &= static_cast<std::uint8_t>(~(1u << (col % 8))); }
    void clear_all() { bits_.assign(bits_.size(), 0); }

    // Fits the bitmap to a new column count; bytes beyond it go back to 0x01.
    void resize(int cols) {
        const auto needed = static_cast<std::size_t>((cols + 7) / 8);
        for (std::size_t k = needed; k < bits_.size(); ++k)
            bits_[k] = 0x01;
        if (bits_.size() < needed) bits_.resize(needed, 0x01);
    }

  private:
    std::vector<std::uint8_t> bits_;
};
