#pragma once
// How many cells a character takes, by Unicode's tables (utf8proc): two for
// wide and fullwidth characters and emoji, none for combining marks,
// variation selectors and joiners (they join the character before them),
// one for everything else.

#include <cstdint>

int char_width(char32_t code_point);
// The widths of the basic plane as a table: char_width without a call.
const std::uint8_t* bmp_widths();

// UTF-16 of one code point into `out` (two units above the BMP); returns the count.
inline int to_utf16(char32_t code_point, char16_t* out) {
    if (code_point < 0x10000) {
        out[0] = static_cast<char16_t>(code_point);
        return 1;
    }
    code_point -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (code_point >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
    return 2;
}
