#pragma once
// The configuration's deferred save on the event loop's timer, so the save
// runs on the GUI thread between the changes that dialogs make.

#include "app/save_timer.h"

#include <QTimer>

class qt_save_timer final : public save_timer {
  public:
    qt_save_timer();

    void start(std::chrono::milliseconds delay, std::function<void()> callback) override;
    void stop() override;
    bool pending() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
    std::function<void()> callback_;
};
