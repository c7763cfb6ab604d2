#include "screenshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// A second apart, two pictures of a blinking cursor show it in the same phase.
constexpr int look_interval_ms = 1000;
constexpr int limit_ms = 20000;

struct settle_state {
    QImage last;
    int waited_ms = 0;
};

} // namespace

void screenshot_when_settled(QWidget& window, const QString& path) {
    auto* timer = new QTimer(&window);
    auto state = std::make_shared<settle_state>();
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, state, path] {
        QImage now = window.grab().toImage();
        state->waited_ms += look_interval_ms;
        if (now != state->last && state->waited_ms < limit_ms) {
            state->last = std::move(now);
            return;
        }
        timer->stop();
        QCoreApplication::exit(now.save(path, "PNG") ? 0 : 1);
    });
    timer->start(look_interval_ms);
}
