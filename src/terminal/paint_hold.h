#pragma once
// Synchronized output (mode 2026): while the host has it set the window
// keeps showing the last complete picture, and paints once the host resets
// it. A host that never does is painted anyway after `limit`, and again
// every `limit` while the mode stays set.

#include <chrono>
#include <optional>

class paint_hold {
  public:
    using clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds limit{150};

    // How much longer painting waits at `now` (zero: paint now), given
    // whether the host has synchronized output set.
    std::chrono::milliseconds wait(bool synchronized, clock::time_point now) {
        if (!synchronized) {
            since_.reset();
            return {};
        }
        if (!since_) since_ = now;
        const auto held = now - *since_;
        if (held >= limit) {
            since_ = now;
            return {};
        }
        return std::chrono::ceil<std::chrono::milliseconds>(limit - held);
    }

  private:
    std::optional<clock::time_point> since_;
};
