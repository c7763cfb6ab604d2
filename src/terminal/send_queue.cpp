/*
 * A fixed ring of 64 items under one mutex. push fills write_index_ and wakes the worker, which
 * takes one item at a time and copies it out in pieces of at most max_send bytes.
 */
#include "send_queue.h"

#include <algorithm>
#include <chrono>
#include <cstring>

bool send_queue::push(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        if (count_ == capacity) return false;
        items_[write_index_] = {std::move(bytes), 0};
        write_index_ = (write_index_ + 1) % capacity;
        ++count_;
    }
    // Notifies after unlocking, so the woken worker need not block on the mutex.
    pushed_.notify_one();
    return true;
}

std::size_t send_queue::GetSendData(std::span<char, 128> buffer, std::chrono::milliseconds wait) {
    if (!has_current_) {
        std::unique_lock lock(mutex_);
        // With nothing queued, a non-positive wait returns 0 at once. Otherwise the predicate
        // guards against spurious wakeups, and a timeout returns 0.
        if (count_ == 0 &&
            (wait.count() <= 0 || !pushed_.wait_for(lock, wait, [this] { return count_ > 0; })))
            return 0;
        current_ = std::move(items_[read_index_]);
        items_[read_index_] = {};
        read_index_ = (read_index_ + 1) % capacity;
        --count_;
        has_current_ = true;
    }
    // Example: a 150-byte paste goes out as 64, 64 and 22 bytes over three calls. An empty item is
    // consumed with a return of 0.
    const std::size_t n = std::min(current_.data.size() - current_.position, max_send);
    std::memcpy(buffer.data(), current_.data.data() + current_.position, n);
    current_.position += n;
    if (current_.position >= current_.data.size()) {
        current_ = {};
        has_current_ = false;
    }
    return n;
}
