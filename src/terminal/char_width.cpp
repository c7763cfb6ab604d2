#include "char_width.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utf8proc.h>

namespace {

int width_from_tables(char32_t code_point) {
    if (code_point < 0x300) return 1; // Latin, and controls that reach the screen keep a cell
    const auto cp = static_cast<utf8proc_int32_t>(code_point);
    const int width = utf8proc_charwidth(cp);
    if (width != 0) return width;
    switch (utf8proc_category(cp)) {
    case UTF8PROC_CATEGORY_MN: // combining marks and variation selectors
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_CF: // zero-width joiner and other format characters
        return 0;
    default: // unassigned, private use, lone surrogates: a cell of their own
        return 1;
    }
}

// The basic plane once, so received text costs a load per character.
std::unique_ptr<std::array<std::uint8_t, 0x10000>> make_bmp_widths() {
    auto widths = std::make_unique<std::array<std::uint8_t, 0x10000>>();
    for (char32_t c = 0; c < 0x10000; ++c)
        (*widths)[c] = static_cast<std::uint8_t>(width_from_tables(c));
    return widths;
}

} // namespace

const std::uint8_t* bmp_widths() {
    static const auto widths = make_bmp_widths();
    return widths->data();
}

int char_width(char32_t code_point) {
    return code_point < 0x10000 ? bmp_widths()[code_point] : width_from_tables(code_point);
}
