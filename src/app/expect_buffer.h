#pragma once
// The text a session received that a script has not yet matched: filled by
// the session's worker through its text tap, read by the script's thread,
// which waits here for more. Only the newest text is kept when a script
// never looks: a chatty peer cannot make it grow without end.

#include "terminal/text_tap.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>

class expect_buffer final : public text_tap {
  public:
    static constexpr std::size_t keep = 256 * 1024;

    void received_text(std::string_view text) override;

    // The text not yet consumed, and a mark that changes whenever it grows.
    struct view {
        std::string text;
        std::size_t start = 0; // where `text` begins in everything received
        std::size_t generation = 0;
        bool ended = false; // the session ended: nothing more will come
    };
    view unread();
    // Forgets the text before `position`, counted as view::start is (the
    // end of what a match used). Text dropped meanwhile is not counted twice.
    void consume_to(std::size_t position);
    // Waits until text newer than `generation` came, the session ended,
    // `deadline` passed or `cancel` was set; the cancel flag is looked at
    // every few milliseconds.
    void wait_for_more(std::size_t generation, std::chrono::steady_clock::time_point deadline,
                       const std::atomic<bool>& cancel);

    // A new connection starts with nothing unread; an ended one wakes every waiter.
    void restart();
    void end();

  private:
    std::mutex mutex_;
    std::condition_variable grew_;
    std::string text_;
    std::size_t start_ = 0;
    std::size_t generation_ = 0;
    bool ended_ = false;
};
