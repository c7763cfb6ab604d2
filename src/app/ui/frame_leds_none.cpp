#include "frame_leds.h"

std::optional<lock_state> keyboard_leds() {
    return std::nullopt;
}
