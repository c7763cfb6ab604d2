#pragma once
// What the window paints and reads of a terminal session, copied from the
// screen in one go under the session's lock: the rows it shows as text runs,
// their selection, the cursor and the modes. The window never reads the
// screen itself, so painting needs no lock and cannot see half an update.

#include "terminal_cell.h"
#include "terminal_modes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A piece of a line with one rendition, ready for painting.
struct text_run {
    bool blank = false; // only NUL cells with default attributes
    // The characters, a double-width one once with its two cells, combining
    // marks after their character, never-written cells as spaces.
    std::u16string text;
    std::vector<int> columns; // per unit of text: its cell, counted from the run's first
    int length = 0;           // cells
    std::uint16_t flags = 0;  // the reverse bit is inverted for selected runs
    color_spec fg;
    color_spec bg;
    std::uint16_t link = 0; // the hyperlink around the run (link_table id), 0 for none
};

// A line's runs from its first column; blank runs at its end are left out.
using painted_row = std::vector<text_run>;

struct screen_snapshot {
    // The first line to ask for when the screen's own rows are wanted,
    // wherever the window is scrolled.
    static constexpr int screen_top = -1;

    int first_line = 0; // line number (from the oldest stored line) of rows[0]
    std::vector<painted_row> rows;
    // Per row, its selected columns as {first, end}: end -1 for "to the end
    // of the row", first -1 for none.
    std::vector<std::pair<int, int>> selection;
    int stored_lines = 0;
    int screen_rows = 0;
    int screen_cols = 0;
    int top_line = 0;            // line number of the screen's first row
    int cursor_row = 0;          // on the screen, 0-based
    int cursor_col = 0;          // screen_cols in the pending-wrap position
    bool cursor_on_wide = false; // the cursor's cell holds a double-width character
    terminal_modes modes;
};

// The text of a row as painted: never-written cells are spaces.
inline std::u16string text_of(const painted_row& row) {
    std::u16string text;
    for (const text_run& run : row)
        text += run.text;
    return text;
}
