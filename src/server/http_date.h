#pragma once
// Dates as HTTP writes them: "Sun, 06 Nov 1994 08:49:37 GMT", always in
// English whatever the user's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace http {

// Seconds since 1970 as an HTTP date.
std::string format_date(std::int64_t seconds);
// An HTTP date to seconds since 1970; nullopt for any other text.
std::optional<std::int64_t> parse_date(std::string_view text);

} // namespace http
