#include "window_target.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <memory>

class window_target::message_event final : public QEvent {
  public:
    message_event(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                  std::shared_ptr<window_target::reply> answer)
        : QEvent(kind()), msg(msg), wparam(wparam), lparam(lparam), answer(std::move(answer)) {}

    static QEvent::Type kind() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    const unsigned msg;
    const std::uintptr_t wparam;
    const std::intptr_t lparam;
    // Shared with the sender, which may have stopped waiting: null for posts.
    const std::shared_ptr<window_target::reply> answer;
};

window_target::window_target(QObject& window, handler on_message)
    : window_(window), on_message_(std::move(on_message)) {}

window_target::~window_target() {
    close();
}

// Posting under the lock means no event is queued once close() has returned.
void window_target::post(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
    std::lock_guard lock(lock_);
    if (closed_) return;
    QCoreApplication::postEvent(&window_, new message_event(msg, wparam, lparam, nullptr));
}

std::intptr_t window_target::send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                                  std::stop_token abandon) {
    if (QThread::currentThread() == window_.thread())
        return closed() || abandon.stop_requested() ? 0 : on_message_(msg, wparam, lparam);
    auto answer = std::make_shared<reply>();
    std::unique_lock lock(lock_);
    if (closed_) return 0;
    QCoreApplication::postEvent(&window_, new message_event(msg, wparam, lparam, answer));
    answered_.wait(lock, abandon, [&] { return answer->answered || closed_; });
    if (answer->answered) return answer->result;
    answer->abandoned = true;
    return 0;
}

void window_target::close() {
    {
        std::lock_guard lock(lock_);
        closed_ = true;
    }
    answered_.notify_all();
}

bool window_target::closed() const {
    std::lock_guard lock(lock_);
    return closed_;
}

bool window_target::answer_abandoned() const {
    std::lock_guard lock(lock_);
    return closed_ || (!answering_.empty() && answering_.back()->abandoned);
}

// A sender that gave up has left its wparam behind, so its message is
// dropped rather than handled, as is everything after close().
bool window_target::deliver(QEvent* event) {
    if (event->type() != message_event::kind()) return false;
    const auto& message = *static_cast<message_event*>(event);
    {
        std::lock_guard lock(lock_);
        if (closed_ || (message.answer && message.answer->abandoned)) return true;
    }
    if (!message.answer) {
        on_message_(message.msg, message.wparam, message.lparam);
        return true;
    }
    answering_.push_back(message.answer);
    const std::intptr_t result = on_message_(message.msg, message.wparam, message.lparam);
    answering_.pop_back();
    {
        std::lock_guard lock(lock_);
        message.answer->result = result;
        message.answer->answered = true;
    }
    answered_.notify_all();
    return true;
}
