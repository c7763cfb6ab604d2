#pragma once
// How a session connects again by itself after its connection dropped: a
// serial line waits for its device to come back, a network session (when
// its host asks for it) tries again after a growing pause.

#include "session_end.h"

#include <chrono>

enum class reconnect_mode {
    never,
    when_device_returns, // try every device_poll until the device opens
    back_off,            // try after reconnect_delay(attempt)
};

inline constexpr std::chrono::milliseconds device_poll{300};

// The pause before try `attempt` (0 the first): 1 s, 2 s, 4 s, ... and
// never more than 30 s.
std::chrono::seconds reconnect_delay(unsigned attempt);

// Whether a try that failed for `cause` is worth another: a host that is
// away may come back, a refused login or a changed host key will not.
bool worth_retrying(session_end::cause cause);
