#pragma once
// Puts the local time, "[hh:mm:ss.mmm] ", in front of every line a host
// sends, as the line's first byte arrives: boards print their boot log
// without times, and the times show how long each step took. Only what the
// screen shows (and so the session log) is stamped; the raw capture keeps
// the bytes as they came.

#include <chrono>
#include <functional>
#include <span>
#include <vector>

class line_stamper {
  public:
    using clock = std::function<std::chrono::system_clock::time_point()>;

    // The first stamp comes at the start of the next line.
    explicit line_stamper(clock now = std::chrono::system_clock::now) : now_(std::move(now)) {}

    // `data` with its stamps into `out`, after `headroom` free bytes.
    void stamp(std::span<const char> data, std::vector<char>& out, std::size_t headroom);

  private:
    clock now_;
    bool line_start_ = false;
};
