#pragma once
// The screen of a terminal session as text, read the way a window reads it:
// one snapshot of the screen's own rows, whatever a view is scrolled to.

#include "terminal/terminal_session.h"

#include <string>
#include <vector>

namespace test_support {

// One string per screen row; never-written cells are spaces.
inline std::vector<std::u16string> screen_rows(terminal_session& session) {
    screen_snapshot screen;
    session.snapshot(screen_snapshot::screen_top, session.size().rows, screen);
    std::vector<std::u16string> rows;
    for (const painted_row& row : screen.rows)
        rows.push_back(text_of(row));
    return rows;
}

} // namespace test_support
