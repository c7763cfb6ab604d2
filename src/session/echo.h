#pragma once
// An echo session: replays a capture file into the terminal, one recorded
// chunk per read, and once the file is played sends typed input straight
// back. It lets the whole receive path run without any network.

#include "transport.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>
#include <vector>

class echo final : public transport {
  public:
    // Only SSH2 is ever told apart by the base kind; an echo session shares
    // the serial line's.
    echo() : transport(kind_serial) {}

    std::string get_title() const override { return "Echo"; }
    void get_param(protocol_param& param) const override;
    void set_param(const protocol_param& param) override;
    // Also rewinds, so the next open replays the file from its start.
    void close() override;
    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes) override;
    int set_size(std::uint16_t, std::uint16_t) override { return 0; }

    // False once the capture has been played to its end; safe to ask from
    // any thread.
    bool replaying() const { return mode_ == replay_mode; }

  private:
    enum mode : int { replay_mode = 0, echo_mode = 1 };
    struct file_closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    int do_open() override;
    int replay(std::span<char> buffer);
    // Reads `size` bytes of the file from offset_ on into ahead_.
    void read_ahead(std::size_t size);
    int echo_back(std::span<char> buffer);
    void wake_reader();

    std::atomic<int> mode_{replay_mode};
    long offset_ = 0; // of the next replayed byte in the file
    echo_param param_;
    std::unique_ptr<std::FILE, file_closer> file_;
    // File bytes from ahead_offset_ on, read in blocks: a capture of many
    // small chunks costs one file read per block, not one per chunk.
    std::vector<char> ahead_;
    long ahead_offset_ = 0;
    std::binary_semaphore wake_{0};
    std::mutex lock_; // guards blocks_ and woken_
    std::deque<std::vector<char>> blocks_;
    bool woken_ = false; // wake_ is released and no reader has taken it yet
};
