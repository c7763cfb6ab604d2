#include "frame_locks.h"

#include "frame_leds.h"

#include <QGuiApplication>
#include <QKeyEvent>

lock_keys::lock_keys(QObject* parent) : QObject(parent) {
    read_leds();
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) read_leds();
            });
}

// A key reaches the window that has the focus once; the widgets it is then
// handed down and up through would count it again.
bool lock_keys::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched->isWindowType())
        key_event(static_cast<const QKeyEvent&>(*event));
    return false;
}

// The lights change when the key goes down or, for a lock being undone,
// when it comes up again; where there are no lights to ask, a press toggles.
void lock_keys::key_event(const QKeyEvent& key) {
    const int code = key.key();
    if (code != Qt::Key_CapsLock && code != Qt::Key_NumLock && code != Qt::Key_ScrollLock) return;
    if (read_leds() || key.type() != QEvent::KeyPress || key.isAutoRepeat()) return;
    lock_state next = state_;
    bool& lock = code == Qt::Key_CapsLock  ? next.caps
                 : code == Qt::Key_NumLock ? next.num
                                           : next.scroll;
    lock = !lock;
    set(next);
}

bool lock_keys::read_leds() {
    const std::optional<lock_state> leds = keyboard_leds();
    if (leds) set(*leds);
    return leds.has_value();
}

void lock_keys::set(lock_state state) {
    if (state == state_) return;
    state_ = state;
    emit changed(state_);
}
