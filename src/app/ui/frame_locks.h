#pragma once
// The state of the Caps Lock, Num Lock and Scroll Lock keys, for the status
// bar. Qt has no call for it. Where the keyboard's lights can be asked (X11)
// they are, at the start, whenever a lock key goes down or up and whenever
// the program becomes active again, so a lock changed in another window is
// seen too. Elsewhere (Wayland, offscreen) the presses of the lock keys the
// program sees are counted from all off.

#include <QObject>

class QKeyEvent;

struct lock_state {
    bool caps = false;
    bool num = false;
    bool scroll = false;

    bool operator==(const lock_state&) const = default;
};

class lock_keys : public QObject {
    Q_OBJECT
  public:
    // Watches the key events of the whole application.
    explicit lock_keys(QObject* parent = nullptr);

    lock_state state() const { return state_; }

  signals:
    void changed(lock_state state);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void key_event(const QKeyEvent& key);
    // Takes the lights' state where they can be asked; false where not.
    bool read_leds();
    void set(lock_state state);

    lock_state state_;
};
