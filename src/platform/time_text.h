#pragma once
// Time as the program shows and stores it: local time, thread-safe.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// "yyyy-mm-dd hh:mm:ss" in local time.
std::string time_text(std::time_t t);

// "yyyymmdd_hhmmss" in local time, for file names.
std::string file_stamp(std::time_t t);

// strftime in local time, where "%L" stands for the milliseconds as three digits.
std::string format_time(std::string_view format, std::chrono::system_clock::time_point t);

std::int64_t now_ms();    // milliseconds since 1970
std::int64_t steady_ms(); // milliseconds of a monotonic clock, for intervals only

} // namespace platform
