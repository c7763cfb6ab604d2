#include "signal_close.h"

signal_close::signal_close(std::function<void()> close)
    : notifier_(signals_.fd(), QSocketNotifier::Read), close_(std::move(close)) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
        while (signals_.take() != 0) {
        }
        close_();
    });
}
