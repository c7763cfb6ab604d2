// The copies the window paints from: a line's text runs, and the rows it
// shows with the cursor and modes. Both write over the caller's buffers, so
// a steady stream of updates reuses the same strings and vectors.

#include "terminal_screen.h"

#include <algorithm>

// Splits a line into runs of cells that share attributes, emptiness and selection. It reuses the
// entries already in `runs` and trims `runs` to the count used at the end.
void terminal_screen::text_runs(int line_number, painted_row& runs) {
    const terminal_line& line = get_line(ring_index(line_number));
    // A negative sel_end means the selection runs to the row's last column; a negative sel_start
    // means nothing on this line is selected.
    const int sel_to = line.sel_end < 0 ? cols_ - 1 : line.sel_end;
    auto selected = [&](int c) {
        return line.sel_start >= 0 && c >= line.sel_start && c <= sel_to;
    };

    // A continuation cell always stays in the run of its character.
    auto empty = [](const terminal_cell& cell) { return cell.ch == 0 && cell.marks == 0; };
    std::size_t count = 0;
    for (int c = 0; c < cols_;) {
        const terminal_cell& head = line.cells[c];
        const bool sel = selected(c);
        const bool none = empty(head);
        int end = c + 1;
        while (end < cols_ && (line.cells[end].kind == cell_continuation ||
                               (line.cells[end].attributes == head.attributes &&
                                empty(line.cells[end]) == none && selected(end) == sel)))
            ++end;
        if (count == runs.size()) runs.emplace_back();
        text_run& run = runs[count++];
        // A run is blank only if it is unselected, unwritten and in the default rendition, so
        // selected or coloured empty cells still get painted.
        run.blank = none && !sel && head.attributes == cell_attributes{};
        run.length = end - c;
        run.text.clear();
        run.columns.clear();
        for (int k = c; k < end; ++k) {
            append_cell_text(run.text, line, k);
            // Each UTF-16 unit appended for cell k is tagged with k - c. For example, a run
            // starting at column 4 whose cell 5 adds a surrogate pair gets 1, 1.
            run.columns.resize(run.text.size(), k - c);
        }
        // Selection is shown by flipping the reverse bit, so selected reversed text appears
        // normal.
        run.flags = sel ? static_cast<std::uint16_t>(head.attributes.flags ^ flag_reverse)
                        : head.attributes.flags;
        run.fg = head.attributes.fg;
        run.bg = head.attributes.bg;
        run.link = head.attributes.link;
        c = end;
    }
    while (count > 0 && runs[count - 1].blank)
        --count;
    // After trailing blank runs are trimmed, this also drops entries left over from a longer
    // earlier line.
    runs.resize(count);
}

void terminal_screen::snapshot(int first_line, int count, screen_snapshot& into) {
    const int stored = stored_lines();
    const int top = line_number(top_line());
    // An explicit first line is clamped into the stored lines. For example, with 100 stored lines,
    // 250 becomes 99 and the row count becomes min(count, 1).
    const int first = first_line == screen_snapshot::screen_top
                          ? top
                          : std::clamp(first_line, 0, std::max(0, stored - 1));
    const auto rows = static_cast<std::size_t>(std::max(0, std::min(count, stored - first)));
    into.rows.resize(rows);
    // Every row's selection starts as {-1, -1} and is read from the lines only while the screen
    // has a selection.
    into.selection.assign(rows, {-1, -1});
    for (std::size_t r = 0; r < rows; ++r) {
        const int line = first + static_cast<int>(r);
        text_runs(line, into.rows[r]);
        if (!has_selection()) continue;
        const terminal_line& row = get_line(ring_index(line));
        into.selection[r] = {row.sel_start, row.sel_end};
    }
    into.first_line = first;
    into.stored_lines = stored;
    into.screen_rows = rows_;
    into.screen_cols = cols_;
    into.top_line = top;
    into.cursor_row = cursor_row();
    into.cursor_col = cursor_col_;
    into.cursor_on_wide = get_line(cursor_line_).cells[write_col()].kind == cell_wide;
    into.modes = modes;
}
