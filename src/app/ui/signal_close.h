#pragma once
// Runs the program's close in the event loop when SIGTERM, SIGINT or SIGHUP
// arrives, so a kill or a logout ends the program as a confirmed close
// does: sessions closed and remembered, the configuration written.

#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <functional>

class signal_close {
  public:
    explicit signal_close(std::function<void()> close);

  private:
    platform::termination_signals signals_;
    QSocketNotifier notifier_;
    std::function<void()> close_;
};
