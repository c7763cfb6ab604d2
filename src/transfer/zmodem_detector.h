#pragma once
// Watches a terminal's received bytes for a ZMODEM program starting on the
// far side: ZRQINIT from a sender (`sz file` typed on a remote shell) or
// ZRINIT from a receiver (`rz`). Only a whole header with a good CRC
// counts, so text that merely looks like one never starts a transfer.

#include "zmodem_frame.h"

#include <span>

enum class zmodem_start { none, receive, send };

class zmodem_detector {
  public:
    // What the first header in `bytes` asks of us; none when there is none.
    // A header cut between two calls is found in the second.
    zmodem_start scan(std::span<const char> bytes);
    void reset() { reader_ = {}; }

  private:
    zmodem::reader reader_;
};
