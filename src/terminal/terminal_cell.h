#pragma once
// One cell of the screen: a code point with its rendition and its place in
// a double-width character.

#include <cstdint>

// How a colour is chosen: the scheme's default, one of the 16 palette
// entries, an index into the 256-colour palette, or a direct RGB value.
enum color_kind : std::uint8_t {
    color_default = 0,
    color_palette = 1,  // 1-8: entries 0-7, 9-16: entries 8-15
    color_indexed = 17, // value[0] is the index
    color_direct = 18,  // value[] is red, green, blue
};

struct color_spec {
    std::uint8_t kind = color_default;
    std::uint8_t value[3] = {0, 0, 0};

    static constexpr color_spec palette(int entry) {
        return {static_cast<std::uint8_t>(color_palette + entry), {0, 0, 0}};
    }
    static constexpr color_spec indexed(std::uint8_t index) {
        return {color_indexed, {index, 0, 0}};
    }
    static constexpr color_spec direct(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {color_direct, {r, g, b}};
    }
    friend constexpr bool operator==(const color_spec&, const color_spec&) = default;
};

enum cell_flag : std::uint16_t {
    flag_bold = 0x0001,
    flag_faint = 0x0002,
    flag_italic = 0x0004,
    flag_underline = 0x0008,
    flag_blink = 0x0010,
    flag_reverse = 0x0020,
    flag_hidden = 0x0040,
    flag_crossed_out = 0x0080,
    flag_double_underline = 0x0100,
};

// All zero is the default rendition. `link` is the hyperlink the host
// opened around the text (an id of the screen's link_table, 0 for none):
// it travels with the rendition so that runs end where a link does.
struct cell_attributes {
    std::uint16_t flags = 0;
    color_spec fg;
    color_spec bg;
    std::uint16_t link = 0;
    friend constexpr bool operator==(const cell_attributes&, const cell_attributes&) = default;
};

// Where a cell stands in the character it shows: a double-width character
// fills its own cell and the continuation cell to its right.
enum cell_kind : std::uint8_t {
    cell_narrow = 0,
    cell_wide = 1,         // left half of a double-width character
    cell_continuation = 2, // right half: no character of its own
};

// ch 0 means the cell was never written (shown as a space, dropped at the
// end of copied text); a continuation cell keeps ch 0. Combining marks
// that joined the cell's character are kept by the line, `marks` being
// their 1-based index there (0: none).
struct terminal_cell {
    char32_t ch = 0;
    cell_attributes attributes;
    std::uint8_t kind = cell_narrow;
    std::uint8_t marks = 0;
    friend constexpr bool operator==(const terminal_cell&, const terminal_cell&) = default;
};

// Fixed 20-byte records: runs compare attributes by value and lines are
// plain arrays.
static_assert(sizeof(cell_attributes) == 12);
static_assert(sizeof(terminal_cell) == 20);
