#pragma once
// A window that records what the transports post to it, and a bounded wait.

#include "platform/message_target.h"
#include "platform/messages.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class recording_target final : public message_target {
  public:
    struct message {
        unsigned msg;
        std::uintptr_t wparam;
        std::intptr_t lparam;
    };

    void post(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) override {
        std::lock_guard lock(mutex_);
        posted_.push_back({msg, wparam, lparam});
    }

    // The terminal's screen updates need no answer here.
    std::intptr_t send(unsigned, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return 0;
    }

    std::vector<message> posted() const {
        std::lock_guard lock(mutex_);
        return posted_;
    }

    // The states of every WM_PROTOCOL_STATE so far, in order.
    std::vector<int> states() const { return wparams_of(WM_PROTOCOL_STATE); }

    int count(unsigned msg) const { return static_cast<int>(wparams_of(msg).size()); }

  private:
    std::vector<int> wparams_of(unsigned msg) const {
        std::vector<int> values;
        for (const message& m : posted())
            if (m.msg == msg) values.push_back(static_cast<int>(m.wparam));
        return values;
    }

    mutable std::mutex mutex_;
    std::vector<message> posted_;
};

// Polls `condition` until it holds or `limit` has passed.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
