#pragma once
// The keyboard's lock lights as the window system reports them.

#include "frame_locks.h"

#include <optional>

// None where the window system cannot be asked.
std::optional<lock_state> keyboard_leds();
