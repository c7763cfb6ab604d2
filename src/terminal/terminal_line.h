#pragma once
// One line of the screen ring: a fixed array of cells plus its flags.

#include "terminal_cell.h"

#include <algorithm>
#include <memory>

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
};
