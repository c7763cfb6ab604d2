#include "prompt_window.h"

#include <atomic>

namespace {

std::atomic<message_target*> current{nullptr};

} // namespace

void set_prompt_window(message_target* window) {
    current = window;
}

message_target* prompt_window() {
    return current;
}
