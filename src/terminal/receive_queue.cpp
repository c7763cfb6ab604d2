/*
 * Keeps copies of received chunks behind one mutex while output is paused, then hands them to a
 * processor in arrival order. Each copy has `headroom` spare bytes in front of its data for the
 * processor.
 */
#include "receive_queue.h"

#include <cstring>

bool receive_queue::hold(const char* data, std::size_t count) {
    std::lock_guard lock(mutex_);
    if (state_ == live) return false;
    // The check comes before adding, so the chunk that crosses `limit` is still kept. Later chunks
    // are dropped but still return true, so the caller never processes them.
    if (queued_bytes_ < limit) {
        chunk c{std::make_unique<char[]>(headroom + count), count};
        std::memcpy(c.block.get() + headroom, data, count);
        chunks_.push_back(std::move(c));
        queued_bytes_ += count;
    }
    return true;
}

void receive_queue::pause_output() {
    std::lock_guard lock(mutex_);
    state_ = paused;
}

void receive_queue::resume_output(const processor& process) {
    std::lock_guard lock(mutex_);
    // Resuming does nothing unless output is paused.
    if (state_ != paused) return;
    state_ = draining;
    while (!chunks_.empty()) {
        chunk c = std::move(chunks_.front());
        chunks_.pop_front();
        queued_bytes_ -= c.length;
        // `process` runs while mutex_ is held, so it must not call back into this queue.
        process(c.block.get() + headroom, c.length, headroom);
    }
    state_ = live;
}

receive_queue::state receive_queue::output_state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::size_t receive_queue::queued_bytes() const {
    std::lock_guard lock(mutex_);
    return queued_bytes_;
}
