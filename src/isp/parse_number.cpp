#include "parse_number.h"

#include <cstdlib>
#include <string>

std::uint32_t parse_number(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    const std::string digits(start == std::string_view::npos ? "" : text.substr(start));
    const bool hex = digits.starts_with("0x") || digits.starts_with("0X") ||
                     digits.find_first_of("abcdefABCDEF") != std::string::npos;
    return static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10));
}
