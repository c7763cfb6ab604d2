#pragma once
// Splits a fuzzer's input into decisions (sizes, choices) and payload bytes,
// so one input drives both what is fed and how it is cut.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

class fuzz_input {
  public:
    fuzz_input(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return bytes_.empty(); }

    // A number in [0, limit) taken from the front.
    unsigned choose(unsigned limit) {
        if (bytes_.empty() || limit == 0) return 0;
        const auto b = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return b % limit;
    }

    // Up to `n` payload bytes taken from the front.
    std::string_view take(std::size_t n) {
        const std::string_view part = bytes_.substr(0, std::min(n, bytes_.size()));
        bytes_.remove_prefix(part.size());
        return part;
    }

  private:
    std::string_view bytes_;
};
