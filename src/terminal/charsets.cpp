// Mapping of characters through the set invoked into GL.
#include "charsets.h"

#include "terminal_screen.h"

#include <array>

namespace {

// DEC Special Graphics for 0x60-0x7E: line drawing, symbols and the
// control-picture glyphs.
constexpr std::array<char16_t, 31> dec_graphics = {
    0x25C6, 0x2592, 0x2409, 0x240C, 0x240D, 0x240A, 0x00B0, 0x00B1, // ` a b c d e f g
    0x2424, 0x240B, 0x2518, 0x2510, 0x250C, 0x2514, 0x253C, 0x23BA, // h i j k l m n o
    0x23BB, 0x2500, 0x23BC, 0x23BD, 0x251C, 0x2524, 0x2534, 0x252C, // p q r s t u v w
    0x2502, 0x2264, 0x2265, 0x03C0, 0x2260, 0x00A3, 0x00B7,         // x y z { | } ~
};

} // namespace

int charset_designation(char final_byte) {
    switch (final_byte) {
    case '0': return charset_dec_graphics;
    case 'A': return charset_uk;
    case 'B': return charset_ascii;
    default: return -1;
    }
}

char16_t terminal_screen::translate_char(char16_t ch) const {
    switch (g[gl_shift]) {
    case charset_dec_graphics: return ch >= 0x60 && ch <= 0x7E ? dec_graphics[ch - 0x60] : ch;
    case charset_uk: return ch == u'#' ? u'\u00A3' : ch; // the pound sign
    default: return ch;
    }
}

void terminal_screen::reset_charsets() {
    for (int& designation : g)
        designation = charset_ascii;
}
