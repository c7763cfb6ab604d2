#pragma once
// The one-shot timer behind the deferred save of the configuration. The
// window layer implements it with its event loop's timer, so the save runs on
// the same thread as the changes; tests fire it by hand.

#include <chrono>
#include <functional>

class save_timer {
  public:
    virtual ~save_timer() = default;
    // Runs `callback` once after `delay`; pending() is false by the time it runs.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
    // Drops a pending callback without running it.
    virtual void stop() = 0;
    virtual bool pending() const = 0;
};
