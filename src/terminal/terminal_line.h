#pragma once
// One line of the screen ring: a fixed array of cells plus its flags.

#include "char_width.h"
#include "terminal_cell.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct terminal_line {
    explicit terminal_line(int width) : cells(new terminal_cell[width]()), width(width) {}

    std::unique_ptr<terminal_cell[]> cells; // `width` cells
    int width;

    // Every cell from `clean_from` on equals `tail`, so clearing a line
    // touches only the cells that were written since the last clear.
    int clean_from = 0;
    terminal_cell tail{};

    bool wrapped = false;     // auto-wrap continued this line on the next one
    bool has_content = false; // set by every cell write, cleared by clear()
    int sel_start = -1;       // -1: not selected
    int sel_end = -1;         // -1: to the end of the line

    // Combining marks of the cells that have them (terminal_cell::marks is
    // the 1-based index). Overwritten cells leave their entry behind until
    // the line is cleared or the store is full.
    std::vector<std::u16string> mark_store;
    static constexpr std::size_t max_marks = 255;

    // Cells below `to` are about to be written.
    terminal_cell* touch(int to) {
        clean_from = std::max(clean_from, to);
        has_content = true;
        return cells.get();
    }

    void fill(int from, int to, const terminal_cell& cell) {
        std::fill(touch(to) + from, cells.get() + to, cell);
    }

    void clear(const terminal_cell& fill_cell) {
        if (fill_cell == tail) {
            std::fill(cells.get(), cells.get() + clean_from, fill_cell);
        } else {
            std::fill(cells.get(), cells.get() + width, fill_cell);
            tail = fill_cell;
        }
        clean_from = 0;
        mark_store.clear();
        wrapped = false;
        has_content = false;
    }

    // Grows the cell array; old cells are kept and the new ones zeroed.
    void widen(int new_width) {
        std::unique_ptr<terminal_cell[]> grown(new terminal_cell[new_width]());
        std::copy(cells.get(), cells.get() + width, grown.get());
        if (!(tail == terminal_cell{})) {
            clean_from = width; // the new cells are zero, not the old tail
            tail = terminal_cell{};
        }
        cells = std::move(grown);
        width = new_width;
    }

    void unselect() { sel_start = sel_end = -1; }

    std::u16string_view marks_of(const terminal_cell& cell) const {
        return cell.marks ? std::u16string_view(mark_store[cell.marks - 1u])
                          : std::u16string_view();
    }

    // Appends `mark` (UTF-16) to the marks of cell `col`; dropped when the
    // store is full of marks that are still shown.
    void add_mark(int col, std::u16string_view mark) {
        terminal_cell& cell = cells[col];
        if (cell.marks == 0) {
            if (mark_store.size() == max_marks) compact_marks();
            if (mark_store.size() == max_marks) return;
            mark_store.emplace_back();
            cell.marks = static_cast<std::uint8_t>(mark_store.size());
        }
        mark_store[cell.marks - 1u] += mark;
    }

  private:
    // Keeps only the entries that cells still point at.
    void compact_marks() {
        std::vector<std::u16string> kept;
        for (int c = 0; c < clean_from; ++c) {
            terminal_cell& cell = cells[c];
            if (cell.marks == 0) continue;
            kept.push_back(std::move(mark_store[cell.marks - 1u]));
            cell.marks = static_cast<std::uint8_t>(kept.size());
        }
        mark_store = std::move(kept);
    }
};

// Appends what cell `col` shows: its character and marks, a space for a
// never-written cell, nothing for the right half of a double-width one.
inline void append_cell_text(std::u16string& out, const terminal_line& line, int col) {
    const terminal_cell& cell = line.cells[col];
    if (cell.kind == cell_continuation) return;
    if (cell.ch == 0) {
        out += u' ';
    } else if (cell.ch < 0x10000) {
        out += static_cast<char16_t>(cell.ch);
    } else {
        char16_t units[2];
        out.append(units, static_cast<std::size_t>(to_utf16(cell.ch, units)));
    }
    if (cell.marks) out += line.marks_of(cell);
}
