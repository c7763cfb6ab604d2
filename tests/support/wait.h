#pragma once
// A bounded poll: tests wait for what a worker thread or another process
// does, without sleeping a fixed time and without hanging when it never
// happens.

#include <chrono>
#include <thread>

namespace test_support {

// Polls `condition` until it holds or `limit` has passed.
template <class Condition>
bool wait_until(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace test_support
