#pragma once
// The core's view of a window: the program's numbered messages are posted
// (asynchronous) or sent (the caller waits for the window's answer).

#include <cstdint>
#include <stop_token>

class message_target {
  public:
    virtual ~message_target() = default;

    // Queues the message for the window's thread and returns at once.
    virtual void post(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) = 0;

    // Delivers the message on the window's thread and waits for its answer;
    // a direct call when the caller already runs there. A stop requested
    // through `abandon` ends the wait with 0, as a window that closes does:
    // whoever stops a worker must never wait for a worker waiting for it.
    virtual std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                               std::stop_token abandon = {}) = 0;
};
