#pragma once
// Diagnostics for the developer: failures that the user learns of only
// through a closed session end up here with their reason.

#include <string_view>

namespace platform {

// Writes `line` unchanged (it carries its own line end) to the standard error stream.
void debug_log(std::string_view line);

} // namespace platform
