#include "debug_log.h"

#include <cstdio>

namespace platform {

void debug_log(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace platform
