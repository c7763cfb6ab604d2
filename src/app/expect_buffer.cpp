#include "expect_buffer.h"

#include <algorithm>

namespace {

// How often a waiting script looks at its stop flag.
constexpr std::chrono::milliseconds cancel_poll{20};

} // namespace

void expect_buffer::received_text(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        text_.append(text);
        if (text_.size() > keep) {
            start_ += text_.size() - keep;
            text_.erase(0, text_.size() - keep);
        }
        ++generation_;
    }
    grew_.notify_all();
}

expect_buffer::view expect_buffer::unread() {
    std::lock_guard lock(mutex_);
    return {text_, start_, generation_, ended_};
}

void expect_buffer::consume_to(std::size_t position) {
    std::lock_guard lock(mutex_);
    if (position <= start_) return;
    const std::size_t count = std::min(position - start_, text_.size());
    text_.erase(0, count);
    start_ += count;
}

void expect_buffer::wait_for_more(std::size_t generation,
                                  std::chrono::steady_clock::time_point deadline,
                                  const std::atomic<bool>& cancel) {
    std::unique_lock lock(mutex_);
    while (generation_ == generation && !ended_ && !cancel.load()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        grew_.wait_for(lock,
                       std::min<std::chrono::steady_clock::duration>(deadline - now, cancel_poll));
    }
}

void expect_buffer::restart() {
    std::lock_guard lock(mutex_);
    start_ += text_.size();
    text_.clear();
    ended_ = false;
    ++generation_;
}

void expect_buffer::end() {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    grew_.notify_all();
}
