#pragma once
// Received chunks held back while the user drags a selection or the scroll
// bar; released in order when the drag ends.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class receive_queue {
  public:
    static constexpr std::size_t limit = 10'485'760;
    static constexpr std::size_t headroom = 128; // spare bytes in front of each chunk

    enum state { paused = 0, draining = 1, live = 2 };

    // Processes a chunk given as writable bytes with `headroom` spare bytes in front.
    using processor = std::function<void(char* data, std::size_t count, std::size_t headroom)>;

    // Keeps a copy of the chunk unless output is live; returns false when
    // the caller should process it now. Beyond `limit` queued bytes the
    // chunk is dropped.
    bool hold(const char* data, std::size_t count);

    void pause_output();
    // Processes every held chunk in order, then goes live. The worker's
    // hold() waits meanwhile, so order is kept.
    void resume_output(const processor& process);

    state output_state() const;
    std::size_t queued_bytes() const;

  private:
    struct chunk {
        std::unique_ptr<char[]> block;
        std::size_t length;
    };

    mutable std::mutex mutex_;
    std::deque<chunk> chunks_;
    std::size_t queued_bytes_ = 0;
    state state_ = live;
};
