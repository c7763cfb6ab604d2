#include "reconnect_plan.h"

#include <algorithm>

std::chrono::seconds reconnect_delay(unsigned attempt) {
    constexpr std::chrono::seconds longest{30};
    if (attempt >= 5) return longest; // 2^5 s is past the cap already
    return std::min(std::chrono::seconds(1u << attempt), longest);
}

bool worth_retrying(session_end::cause cause) {
    using enum session_end::cause;
    switch (cause) {
    case none: // the user declined a question
    case login_refused:
    case host_key_changed: return false;
    default: return true;
    }
}
