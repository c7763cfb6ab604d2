#pragma once
// The HTML listing page of a folder, and the escaping its names need.

#include "backend.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace http {

// "&", "<", ">", '"' and "'" as character references.
std::string html_escape(std::string_view text);
// Every byte but letters, digits, "-._~/" as "%HH".
std::string percent_encode(std::string_view text);
// 1234567 as "1,234,567"; 0 as an empty text.
std::string grouped_size(std::uint64_t size);

// The page for the folder `path` (as requested, ending in "/") holding
// `entries`; the home's own page ("/") leaves out "..".
std::string listing_page(std::string_view title, std::string_view path,
                         const std::vector<maotai::entry>& entries);

} // namespace http
