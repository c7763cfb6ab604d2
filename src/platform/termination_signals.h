#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C in the starting shell, a
// desktop logout) into a byte on a pipe, so that the event loop can close
// the program in its own time instead of dying in the middle of a save.

#include "unique_fd.h"

#include <csignal>
#include <iterator>

namespace platform {

class termination_signals {
  public:
    // Installs the handlers; at most one instance lives at a time.
    termination_signals();
    // Puts the earlier handlers back.
    ~termination_signals();
    termination_signals(const termination_signals&) = delete;
    termination_signals& operator=(const termination_signals&) = delete;

    // Becomes readable once a signal has arrived.
    int fd() const { return read_end_.get(); }
    // The number of the signal that arrived, 0 when none is pending.
    int take();

  private:
    static constexpr int signals_[] = {SIGTERM, SIGINT, SIGHUP};

    unique_fd read_end_;
    unique_fd write_end_;
    struct sigaction previous_[std::size(signals_)] = {};
};

} // namespace platform
