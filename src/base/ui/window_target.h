#pragma once
// A window as the core sees it. Posted messages travel as events to the
// window's event(); a sent message waits for the window's answer on its
// thread. Closing the target, or the sender's own stop token, ends a wait
// at once: a window that stops its session's worker waits for that worker,
// and the worker may be waiting in send for this very window.

#include "platform/message_target.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QEvent;
class QObject;

class window_target final : public message_target {
  public:
    using handler =
        std::function<std::intptr_t(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam)>;

    // `window` passes its events to deliver(); `on_message` answers on its thread.
    window_target(QObject& window, handler on_message);
    ~window_target() override; // closes
    window_target(const window_target&) = delete;
    window_target& operator=(const window_target&) = delete;

    void post(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) override;
    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                       std::stop_token abandon = {}) override;

    // From now on sends (waiting or new) return 0 and nothing more is delivered.
    // Call it before stopping anything that sends to the window.
    void close();
    bool closed() const;

    // For a handler that runs an event loop of its own (a dialog): true once
    // the sender of the message being answered stopped waiting, because it
    // was abandoned or the window closed. What wparam and lparam point to
    // may then be gone, and the answer is dropped anyway. Senders are only
    // abandoned from the window's thread, so nothing goes while a handler
    // runs until it gives control back to an event loop.
    bool answer_abandoned() const;

    // For the window's event(): true when `event` was a message, which is then handled.
    bool deliver(QEvent* event);

  private:
    struct reply {
        std::intptr_t result = 0;
        bool answered = false;
        bool abandoned = false; // the sender left without an answer
    };
    class message_event;

    QObject& window_;
    handler on_message_;
    mutable std::mutex lock_; // guards closed_ and every reply; held while posting
    std::condition_variable_any answered_;
    bool closed_ = false;
    // The sent messages being answered, innermost last; the window's thread only.
    std::vector<std::shared_ptr<reply>> answering_;
};
