#include "transfer_engine.h"

#include <utility>

void transfer_engine::tick(transfer_time now) {
    if (finished()) return;
    if (cancel_requested_.exchange(false)) {
        cancel();
        return;
    }
    on_tick(now);
}

std::string transfer_engine::take_output() {
    return std::exchange(out_, {});
}

transfer_state transfer_engine::state() const {
    std::lock_guard lock(lock_);
    return progress_.state;
}

transfer_report transfer_engine::progress() const {
    std::lock_guard lock(lock_);
    return progress_;
}

void transfer_engine::begin_file(std::string name, std::uint64_t size, std::uint64_t offset) {
    std::lock_guard lock(lock_);
    progress_.file = std::move(name);
    progress_.size = size;
    progress_.bytes = offset;
}

void transfer_engine::advance(std::uint64_t position) {
    std::lock_guard lock(lock_);
    progress_.bytes = position;
}

void transfer_engine::moved(std::uint64_t count) {
    std::lock_guard lock(lock_);
    progress_.total_bytes += count;
}

void transfer_engine::end_file() {
    std::lock_guard lock(lock_);
    ++progress_.files;
}

void transfer_engine::succeed() {
    end(transfer_state::done, {});
}

void transfer_engine::fail(std::string why) {
    end(transfer_state::failed, std::move(why));
}

void transfer_engine::cancel() {
    out_.append(8, '\x18');
    out_.append(8, '\x08');
    end(transfer_state::cancelled, {});
}

void transfer_engine::end(transfer_state state, std::string why) {
    {
        std::lock_guard lock(lock_);
        if (progress_.state != transfer_state::running) return;
        progress_.state = state;
        progress_.error = std::move(why);
    }
    on_finish();
}
