#include "transfer_progress.h"

#include "platform/message_target.h"
#include "platform/messages.h"

#include <algorithm>
#include <thread>

transfer_progress::transfer_progress(message_target* frame, transfer_kind kind) : frame_(frame) {
    if (frame_) frame_->post(WM_TRANSFER_BEGIN, static_cast<std::uintptr_t>(kind), 0);
}

transfer_progress::~transfer_progress() {
    if (frame_) frame_->send(WM_TRANSFER_END, 0, 0);
}

// A closed dialog stays closed, so once cancelled nobody is asked again.
bool transfer_progress::go_on(milliseconds pause_step) {
    while (frame_ && !cancelled_) {
        transfer_paused_flag paused = 0;
        if (frame_->send(WM_TRANSFER_QUERY, reinterpret_cast<std::uintptr_t>(&paused), 0) == 0)
            cancelled_ = true;
        else if (paused)
            std::this_thread::sleep_for(pause_step);
        else
            break;
    }
    return !cancelled_;
}

void transfer_progress::report(const progress_report& report) {
    if (frame_) frame_->send(WM_TRANSFER_PROGRESS, reinterpret_cast<std::uintptr_t>(&report), 0);
}

void transfer_progress::add_to_total(std::uint64_t bytes) {
    total_ += bytes;
    if (interval_passed(milliseconds(300))) report({.total_size = total_});
}

void transfer_progress::add_done(std::uint64_t bytes, milliseconds interval) {
    done_ += bytes;
    if (total_ == 0 || !interval_passed(interval)) return;
    const std::uint64_t percent = std::min<std::uint64_t>(100, done_ * 100 / total_);
    report({.position = static_cast<int>(percent)});
}

bool transfer_progress::interval_passed(milliseconds interval) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_report_ <= interval) return false;
    last_report_ = now;
    return true;
}
