#pragma once
// Numbers as the programmer's fields take them: hexadecimal when the text
// starts with "0x" or "0X" or holds any of the letters a to f, else decimal.

#include <cstdint>
#include <string_view>

// Leading blanks are skipped; the number ends at the first character that is
// no digit of its base; text without digits gives 0.
std::uint32_t parse_number(std::string_view text);
