#pragma once
// A window that records what the core posts to it and answers every send
// with 0.

#include "platform/message_target.h"
#include "platform/messages.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace test_support {

class message_recorder final : public message_target {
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

    void clear() {
        std::lock_guard lock(mutex_);
        posted_.clear();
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

} // namespace test_support
