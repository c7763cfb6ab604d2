#pragma once
// Bytes waiting to be sent to the host: typed keys, pastes, mouse reports and
// the terminal's replies. The GUI and the parser push; the session's worker
// drains at most 64 bytes per turn, so a long paste interleaves with reading.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>

class send_queue {
  public:
    static constexpr int capacity = 64;
    static constexpr std::size_t max_send = 64;

    // Queues one item; false (the input is dropped) when 64 items wait.
    bool push(std::string bytes);

    static constexpr std::chrono::milliseconds idle_wait{10};

    // Moves at most 64 pending bytes into `buffer` and returns their count;
    // when nothing is pending it waits up to `wait` and returns 0 then.
    std::size_t GetSendData(std::span<char, 128> buffer,
                            std::chrono::milliseconds wait = idle_wait);

  private:
    struct send_item {
        std::string data;
        std::size_t position = 0;
    };

    std::mutex mutex_;
    std::condition_variable pushed_;
    std::array<send_item, capacity> items_;
    int write_index_ = 0;
    int read_index_ = 0;
    int count_ = 0;
    send_item current_; // the item being sent; only the worker touches it
    bool has_current_ = false;
};
