#include "qt_save_timer.h"

qt_save_timer::qt_save_timer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Taken out first: the callback may schedule the next save.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        if (callback) callback();
    });
}

void qt_save_timer::start(std::chrono::milliseconds delay, std::function<void()> callback) {
    callback_ = std::move(callback);
    timer_.start(delay);
}

void qt_save_timer::stop() {
    timer_.stop();
    callback_ = nullptr;
}
