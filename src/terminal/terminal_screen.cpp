#include "terminal_screen.h"

#include "char_width.h"

#include <algorithm>
#include <cstring>
#include <utility>

terminal_screen::terminal_screen() : lines_(default_capacity), tabs_(default_cols) {}

// --- lines -----------------------------------------------------------------

terminal_line& terminal_screen::get_line(int index) {
    auto& slot = lines_[static_cast<std::size_t>(wrap(index))];
    if (!slot) slot = std::make_unique<terminal_line>(line_width_);
    return *slot;
}

std::u16string terminal_screen::line_text(const terminal_line& line,
                                          std::vector<int>* columns) const {
    if (!line.has_content) return {};
    std::u16string text;
    text.reserve(static_cast<std::size_t>(cols_));
    const std::size_t base = columns ? columns->size() : 0;
    for (int c = 0; c < cols_; ++c) {
        append_cell_text(text, line, c);
        if (columns) columns->resize(base + text.size(), c);
    }
    return text;
}

int terminal_screen::margin_top_line() const {
    return has_margins() ? wrap(top_line() + margin_top_) : top_line();
}

int terminal_screen::margin_bottom_line() const {
    return has_margins() ? wrap(top_line() + margin_bottom_) : last_line_;
}

int terminal_screen::region_height() const {
    return has_margins() ? margin_bottom_ - margin_top_ + 1 : rows_;
}

// --- writing ----------------------------------------------------------------

namespace {

// Field by field: a whole cell built as a temporary is written to the
// stack and read back at every cell, which stalls the loops that write runs.
inline void write_cell(terminal_cell& cell, char32_t ch, const cell_attributes& a,
                       std::uint8_t kind) {
    cell.ch = ch;
    cell.attributes = a;
    cell.kind = kind;
    cell.marks = 0;
}

} // namespace

void terminal_screen::wrap_if_pending() {
    if (cursor_col_ < cols_) return;
    if (modes.autowrap) {
        cursor_line_ref().wrapped = true;
        line_feed();
        cursor_col_ = 0;
    } else {
        cursor_col_ = cols_ - 1;
    }
}

// A cell that starts inside a double-width character splits it: both of
// its halves become blank.
void terminal_screen::split_wide(terminal_line& line, int col) {
    if (col <= 0 || col >= line.width || line.cells[col].kind != cell_continuation) return;
    terminal_cell* cells = line.touch(col + 1);
    cells[col - 1] = erase_cell;
    cells[col] = erase_cell;
}

// Cells from..to-1 := erase_cell, blanking the other half of a double-width
// character cut at either end.
void terminal_screen::fill_cells(terminal_line& line, int from, int to) {
    split_wide(line, from);
    split_wide(line, to);
    line.fill(from, to, erase_cell);
}

void terminal_screen::put_char(char32_t ch, int width) {
    if (width == 0) return add_mark(ch);
    if (width > cols_) width = 1; // one column has no room for both halves
    if (modes.insert_mode) {
        // Insert mode never wraps: the last cells of the line are pushed out.
        cursor_col_ = std::min(cursor_col_, cols_ - width);
        insert_chars(width);
    } else if (cursor_col_ > cols_ - width) {
        // The pending-wrap position, or a double-width character in the last
        // column: it goes to the next line whole.
        if (modes.autowrap) {
            cursor_line_ref().wrapped = true;
            line_feed();
            cursor_col_ = 0;
        } else {
            cursor_col_ = cols_ - width;
        }
    }
    terminal_line& line = cursor_line_ref();
    split_wide(line, cursor_col_);
    split_wide(line, cursor_col_ + width);
    terminal_cell* cell = line.touch(cursor_col_ + width) + cursor_col_;
    if (width == 1) {
        write_cell(*cell, ch, attributes, cell_narrow);
    } else {
        write_cell(cell[0], ch, attributes, cell_wide);
        write_cell(cell[1], 0, attributes, cell_continuation);
    }
    cursor_col_ += width;
}

// Marks join the character left of the cursor; at the start of a line there
// is none, and the mark is dropped.
void terminal_screen::add_mark(char32_t mark) {
    int col = std::min(cursor_col_, cols_) - 1;
    if (col < 0) return;
    terminal_line& line = cursor_line_ref();
    if (line.cells[col].kind == cell_continuation && col > 0) --col;
    char16_t units[2];
    line.touch(col + 1);
    line.add_mark(col, std::u16string_view(units, static_cast<std::size_t>(to_utf16(mark, units))));
}

void terminal_screen::put_text(const char16_t* chars, std::size_t count) {
    std::size_t i = 0;
    while (i < count) {
        i = put_plain(chars, i, count);
        if (i < count) i = put_one(chars, i, count);
    }
}

// Characters of the basic plane that fit on the cursor line, in replace
// mode with US ASCII in GL: written in one pass over the line.
std::size_t terminal_screen::put_plain(const char16_t* chars, std::size_t i, std::size_t count) {
    if (modes.insert_mode || pending_high_ != 0 || g[gl_shift] != charset_ascii ||
        cursor_col_ >= cols_)
        return i;
    terminal_line& line = cursor_line_ref();
    const std::uint8_t* widths = bmp_widths();
    terminal_cell* cells = line.cells.get();
    const cell_attributes a = attributes;
    int col = cursor_col_;
    for (; i < count; ++i) {
        const char16_t ch = chars[i];
        const int width = widths[ch];
        if ((ch >= 0xD800 && ch < 0xE000) || width == 0 || col + width > cols_) break;
        if (col == cursor_col_) split_wide(line, col); // only once something is written
        if (width == 1) {
            write_cell(cells[col], ch, a, cell_narrow);
        } else {
            write_cell(cells[col], ch, a, cell_wide);
            write_cell(cells[col + 1], 0, a, cell_continuation);
        }
        col += width;
    }
    if (col == cursor_col_) return i;
    // The right half of a character whose left half was just overwritten.
    const int end = col < line.width && cells[col].kind == cell_continuation ? col + 1 : col;
    line.touch(end);
    if (end > col) cells[col] = erase_cell;
    cursor_col_ = col;
    return i;
}

// One character, a surrogate pair joined; returns where the next one starts.
std::size_t terminal_screen::put_one(const char16_t* chars, std::size_t i, std::size_t count) {
    char32_t ch = chars[i++];
    if (pending_high_ != 0) {
        const char16_t high = std::exchange(pending_high_, char16_t{0});
        if (ch >= 0xDC00 && ch < 0xE000) {
            ch = 0x10000 + ((char32_t{high} - 0xD800) << 10) + (ch - 0xDC00);
            put_char(ch, char_width(ch));
            return i;
        }
        put_char(0xFFFD, 1);
    }
    if (ch >= 0xD800 && ch < 0xE000) {
        if (ch < 0xDC00 && i == count) {
            pending_high_ = static_cast<char16_t>(ch); // its partner comes with the next call
            return i;
        }
        if (ch < 0xDC00 && chars[i] >= 0xDC00 && chars[i] < 0xE000)
            ch = 0x10000 + ((ch - 0xD800) << 10) + (chars[i++] - 0xDC00);
        else
            ch = 0xFFFD; // a lone surrogate
    } else if (ch < 0x80) {
        ch = translate_char(static_cast<char16_t>(ch));
    }
    put_char(ch, char_width(ch));
    return i;
}

// Bytes 0x20-0x7E: one cell each, written a line's stretch at a time.
void terminal_screen::put_ascii(const char* chars, std::size_t count) {
    if (modes.insert_mode || pending_high_ != 0) {
        for (std::size_t i = 0; i < count; ++i) {
            const char16_t ch = static_cast<unsigned char>(chars[i]);
            put_text(&ch, 1);
        }
        return;
    }
    const bool plain = g[gl_shift] == charset_ascii;
    std::size_t i = 0;
    while (i < count) {
        wrap_if_pending();
        const auto n = std::min(count - i, static_cast<std::size_t>(cols_ - cursor_col_));
        const int end = cursor_col_ + static_cast<int>(n);
        terminal_line& line = cursor_line_ref();
        split_wide(line, cursor_col_);
        split_wide(line, end);
        terminal_cell* cell = line.touch(end) + cursor_col_;
        const cell_attributes a = attributes;
        for (std::size_t k = 0; k < n; ++k) {
            const char16_t ch = static_cast<unsigned char>(chars[i + k]);
            write_cell(cell[k], plain ? ch : translate_char(ch), a, cell_narrow);
        }
        cursor_col_ = end;
        i += n;
    }
}

void terminal_screen::line_feed() {
    if (log) log->write_line(line_text(cursor_line_ref()));
    if (cursor_line_ != margin_bottom_line()) {
        if (cursor_line_ != last_line_) cursor_line_ = wrap(cursor_line_ + 1);
        return;
    }
    if (has_margins()) {
        // Scrolling inside a region never feeds the scrollback.
        rotate_lines(margin_top_line(), region_height(), 1);
        clear_line(cursor_line_ref());
        return;
    }
    append_line();
    cursor_line_ = last_line_;
}

void terminal_screen::append_line() {
    last_line_ = wrap(last_line_ + 1);
    if (last_line_ == oldest_line_) drop_oldest_line(); // the ring is full
    clear_line(get_line(last_line_));
}

void terminal_screen::drop_oldest_line() {
    if (oldest_line_ == sel_first_) {
        if (sel_first_ == sel_last_) {
            clear_selection();
        } else {
            get_line(sel_first_).unselect();
            sel_first_ = wrap(sel_first_ + 1);
        }
    }
    oldest_line_ = wrap(oldest_line_ + 1);
}

void terminal_screen::reverse_index() {
    if (cursor_line_ == margin_top_line()) {
        rotate_lines(margin_top_line(), region_height(), -1);
        clear_line(cursor_line_ref());
    } else if (cursor_line_ != top_line()) {
        cursor_line_ = wrap(cursor_line_ - 1);
    }
}

void terminal_screen::rotate_lines(int first, int count, int n) {
    if (count <= 1) return;
    n = ((n % count) + count) % count;
    if (n == 0) return;
    first = wrap(first);
    auto begin = lines_.begin() + first;
    if (first + count <= capacity_) {
        std::rotate(begin, begin + n, begin + count);
        return;
    }
    // The range wraps around the end of the ring.
    std::vector<std::unique_ptr<terminal_line>> moved(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        moved[static_cast<std::size_t>(i)] =
            std::move(lines_[static_cast<std::size_t>(wrap(first + (i + n) % count))]);
    for (int i = 0; i < count; ++i)
        lines_[static_cast<std::size_t>(wrap(first + i))] =
            std::move(moved[static_cast<std::size_t>(i)]);
}

// --- cursor -----------------------------------------------------------------

void terminal_screen::backspace() {
    cursor_col_ = std::max(0, std::min(cursor_col_, cols_ - 1) - 1);
}

void terminal_screen::cursor_forward(int n) {
    cursor_col_ = std::min(cursor_col_ + n, cols_ - 1);
}

void terminal_screen::cursor_back(int n) {
    cursor_col_ = std::max(0, std::min(cursor_col_, cols_ - 1) - n);
}

void terminal_screen::set_column(int col) {
    cursor_col_ = std::max(0, std::min(col, cols_) - 1);
}

// Counted from the top margin in origin mode, as xterm does; the column
// (even the pending-wrap one) stays.
void terminal_screen::set_row_absolute(int row) {
    const int col = cursor_col_;
    set_cursor(0, row - 1);
    cursor_col_ = col;
}

void terminal_screen::cursor_up(int n) {
    if (n <= 0) return;
    const int top = modes.origin_mode ? margin_top_line() : top_line();
    const int height = modes.origin_mode ? region_height() : rows_;
    const int d = distance(top, cursor_line_);
    const int limit = d < height ? d : 0;
    cursor_line_ = wrap(cursor_line_ - std::min(n, limit));
}

void terminal_screen::cursor_down(int n) {
    if (n <= 0) return;
    const int bottom = modes.origin_mode ? margin_bottom_line() : last_line_;
    const int height = modes.origin_mode ? region_height() : rows_;
    const int d = distance(cursor_line_, bottom);
    const int limit = d < height ? d : 0;
    cursor_line_ = wrap(cursor_line_ + std::min(n, limit));
}

void terminal_screen::set_cursor(int col, int row) {
    cursor_col_ = std::clamp(col, 0, cols_ - 1);
    row = std::max(row, 0);
    if (modes.origin_mode)
        cursor_line_ = wrap(margin_top_line() + std::min(row, region_height() - 1));
    else
        cursor_line_ = wrap(top_line() + std::min(row, rows_ - 1));
}

std::pair<int, int> terminal_screen::cursor_report() const {
    const int top = modes.origin_mode ? margin_top_line() : top_line();
    const int height = modes.origin_mode ? region_height() : rows_;
    const int d = distance(top, cursor_line_);
    return {d < height ? d + 1 : 1, cursor_col_ + 1};
}

void terminal_screen::tab_forward(int n) {
    if (cursor_col_ >= cols_ - 1) return;
    for (int c = cursor_col_ + 1; c < cols_ - 1; ++c) {
        if (tabs_.is_set(c) && --n == 0) {
            cursor_col_ = c;
            return;
        }
    }
    cursor_col_ = cols_ - 1;
}

void terminal_screen::tab_backward(int n) {
    for (int c = cursor_col_ - 1; c >= 1; --c) {
        if (tabs_.is_set(c) && --n == 0) {
            cursor_col_ = c;
            return;
        }
    }
    cursor_col_ = 0;
}

void terminal_screen::set_tab_stop() {
    tabs_.set(write_col());
}

void terminal_screen::clear_tab_stop(int mode) {
    if (mode == 0) tabs_.clear(write_col());
    if (mode == 3) tabs_.clear_all();
}

// --- erasing and editing -------------------------------------------------------

void terminal_screen::erase_display(int mode) {
    const int top = top_line();
    const int cursor_row = distance(top, cursor_line_);
    switch (mode) {
    case 0:
        fill_cells(cursor_line_ref(), write_col(), cols_);
        for (int r = cursor_row + 1; r < rows_; ++r)
            clear_line(get_line(top + r));
        break;
    case 1:
        for (int r = 0; r < cursor_row && r < rows_; ++r)
            clear_line(get_line(top + r));
        fill_cells(cursor_line_ref(), 0, write_col() + 1);
        break;
    case 2:
        for (int r = 0; r < rows_; ++r)
            clear_line(get_line(top + r));
        break;
    default: break;
    }
}

void terminal_screen::erase_line(int mode) {
    switch (mode) {
    case 0: fill_cells(cursor_line_ref(), write_col(), cols_); break;
    case 1: fill_cells(cursor_line_ref(), 0, write_col() + 1); break;
    case 2: clear_line(cursor_line_ref()); break;
    default: break;
    }
}

void terminal_screen::insert_chars(int n) {
    const int c = write_col();
    n = std::clamp(n, 0, cols_ - c);
    terminal_line& line = cursor_line_ref();
    split_wide(line, c);
    split_wide(line, cols_ - n); // a character pushed out by half
    terminal_cell* cells = line.touch(cols_);
    std::memmove(cells + c + n, cells + c,
                 sizeof(terminal_cell) * static_cast<std::size_t>(cols_ - c - n));
    std::fill(cells + c, cells + c + n, erase_cell);
}

void terminal_screen::delete_chars(int n) {
    const int c = write_col();
    n = std::clamp(n, 0, cols_ - c);
    terminal_line& line = cursor_line_ref();
    split_wide(line, c);
    split_wide(line, c + n);
    terminal_cell* cells = line.touch(cols_);
    std::memmove(cells + c, cells + c + n,
                 sizeof(terminal_cell) * static_cast<std::size_t>(cols_ - c - n));
    std::fill(cells + cols_ - n, cells + cols_, erase_cell);
}

void terminal_screen::erase_chars(int n) {
    const int c = write_col();
    fill_cells(cursor_line_ref(), c, c + std::clamp(n, 0, cols_ - c));
}

void terminal_screen::insert_lines(int n) {
    const int d = distance(cursor_line_, margin_bottom_line()) + 1;
    if (d > rows_ || n <= 0) return; // the cursor is below the bottom margin
    rotate_lines(cursor_line_, d, -n);
    for (int i = 0; i < std::min(d, n); ++i)
        clear_line(get_line(cursor_line_ + i));
}

void terminal_screen::delete_lines(int n) {
    const int bottom = margin_bottom_line();
    const int d = distance(cursor_line_, bottom) + 1;
    if (d > rows_ || n <= 0) return;
    rotate_lines(cursor_line_, d, n);
    for (int i = 0; i < std::min(d, n); ++i)
        clear_line(get_line(bottom - i));
}

void terminal_screen::alignment_test() {
    const terminal_cell e{U'E', erase_cell.attributes};
    for (int r = 0; r < rows_; ++r)
        get_line(top_line() + r).fill(0, cols_, e);
}

// --- margins and modes ---------------------------------------------------------

void terminal_screen::set_margins(int top, int bottom) {
    const int t = std::max(top - 1, 0);
    if (bottom < 1) bottom = rows_;
    const int b = bottom - 1;
    if (t >= b || b > rows_ - 1 || (t == 0 && bottom == rows_)) {
        margin_top_ = margin_bottom_ = -1; // a region covering the whole screen is no region
    } else {
        margin_top_ = t;
        margin_bottom_ = b;
    }
    cursor_col_ = 0;
    cursor_line_ = modes.origin_mode ? margin_top_line() : top_line();
}

void terminal_screen::set_origin_mode(bool on) {
    modes.origin_mode = on;
    set_cursor(0, 0);
}

void terminal_screen::set_columns(int cols) {
    modes.columns_locked = false;
    resize(rows_, cols);
    modes.columns_locked = true;
    erase_display(2);
    set_cursor(0, 0);
}

// --- saved cursors and the alternate screen ------------------------------------------

void terminal_screen::save_cursor() {
    saved_cursor& s = saved();
    s.col = cursor_col_;
    s.row = distance(modes.origin_mode ? margin_top_line() : top_line(), cursor_line_);
    s.line = cursor_line_;
    s.designation = g[gl_shift];
    s.attributes = attributes;
}

void terminal_screen::restore_cursor() {
    const saved_cursor& s = saved();
    set_cursor(s.col, s.row);
    set_attributes(s.attributes);
    g[gl_shift] = s.designation;
}

void terminal_screen::save_cursor_mode(bool set) {
    if (!modes.alt_allowed) return;
    if (set) {
        save_cursor();
        return;
    }
    const saved_cursor& s = saved();
    cursor_col_ = std::clamp(s.col, 0, cols_ - 1);
    cursor_line_ = s.line;
    set_attributes(s.attributes);
    g[gl_shift] = s.designation;
    if (distance(top_line(), cursor_line_) >= rows_) set_cursor(s.col, s.row);
}

void terminal_screen::switch_screen(bool enter) {
    if (!modes.alt_allowed || enter == on_alternate_screen()) return;
    const int row = std::min(distance(top_line(), cursor_line_), rows_ - 1);
    if (enter) {
        alt_saved_last_ = last_line_;
        for (int i = 0; i < rows_; ++i)
            append_line();
    } else {
        // The alternate lines stay past last_line until later output reuses them.
        last_line_ = alt_saved_last_;
        alt_saved_last_ = -1;
        append_blank_lines_to_fill_screen();
    }
    // The cursor keeps its row and column on the other screen, as in xterm;
    // mode 1049 moves it with its own save and restore.
    cursor_line_ = wrap(top_line() + row);
}

void terminal_screen::append_blank_lines_to_fill_screen() {
    while (stored_lines() < rows_)
        append_line();
}

void terminal_screen::keep_cursor_on_screen() {
    if (distance(top_line(), cursor_line_) >= rows_) cursor_line_ = last_line_;
    cursor_col_ = std::min(cursor_col_, cols_);
}

// --- size and capacity ---------------------------------------------------------------

void terminal_screen::resize(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (rows != rows_) {
        if (capacity_ < 2 * rows + 1) set_capacity(2 * rows + 1);
        rows_ = rows;
        if (on_alternate_screen()) {
            const int height = distance(alt_saved_last_, last_line_);
            if (rows_ < height) last_line_ = wrap(alt_saved_last_ + rows_);
            for (int i = height; i < rows_; ++i)
                append_line();
        } else if (stored_lines() >= rows_) {
            last_line_ = wrap(last_line_ -
                              std::min(distance(cursor_line_, last_line_), stored_lines() - rows_));
        } else {
            append_blank_lines_to_fill_screen();
        }
        margin_top_ = margin_bottom_ = -1;
    }
    if (cols != cols_ && !modes.columns_locked) {
        cols_ = cols;
        if (cols_ > line_width_) {
            line_width_ = (cols_ + width_step - 1) / width_step * width_step;
            for (auto& line : lines_)
                if (line) line->widen(line_width_);
        }
        tabs_.resize(cols_);
    }
    keep_cursor_on_screen();
}

void terminal_screen::set_capacity(int lines) {
    lines = std::max(lines, min_capacity());
    if (lines == capacity_) return;
    clear_selection();
    const int stored = stored_lines();
    const int drop = std::max(0, stored - lines);
    const int first = wrap(oldest_line_ + drop);
    // Ring indices that must survive the move.
    auto remap = [&](int index) {
        return distance(oldest_line_, index) >= drop ? distance(first, index) : 0;
    };
    const bool cursor_kept = distance(oldest_line_, cursor_line_) >= drop;
    const int cursor = remap(cursor_line_);
    const int alt_saved = alt_saved_last_ >= 0 ? remap(alt_saved_last_) : -1;
    saved_main_.line = remap(saved_main_.line);
    saved_alt_.line = remap(saved_alt_.line);

    std::vector<std::unique_ptr<terminal_line>> ring(static_cast<std::size_t>(lines));
    for (int i = 0; i < stored - drop; ++i)
        ring[static_cast<std::size_t>(i)] =
            std::move(lines_[static_cast<std::size_t>(wrap(first + i))]);
    lines_ = std::move(ring);
    capacity_ = lines;
    oldest_line_ = 0;
    last_line_ = stored - drop - 1;
    cursor_line_ = cursor_kept ? cursor : last_line_;
    alt_saved_last_ = alt_saved;
    keep_cursor_on_screen();
}

void terminal_screen::clear_scrollback() {
    clear_selection();
    oldest_line_ = 0;
    cursor_line_ = 0;
    last_line_ = rows_ - 1;
    cursor_col_ = 0;
    alt_saved_last_ = -1; // nothing is left to go back to
    for (int r = 0; r < rows_; ++r)
        clear_line(get_line(r));
}

// --- hyperlinks ----------------------------------------------------------------

void terminal_screen::open_link(std::string_view uri, std::string_view key) {
    if (uri.empty()) {
        attributes.link = 0;
        return;
    }
    if (host.links.worth_collecting()) host.links.keep_only(links_in_use());
    attributes.link = host.links.open(uri, key);
}

const std::string& terminal_screen::link_at(int line, int col) {
    static const std::string none;
    if (line < 0 || line >= stored_lines() || col < 0 || col >= cols_) return none;
    const terminal_line& l = get_line(ring_index(line));
    return col < l.width ? host.links.uri(l.cells[col].attributes.link) : none;
}

// Ids still on a stored line, in the pen or in a saved cursor.
std::vector<bool> terminal_screen::links_in_use() {
    std::vector<bool> used(link_table::max_links + 1);
    for (const auto& line : lines_) {
        if (!line) continue;
        for (int c = 0; c < line->clean_from; ++c)
            used[line->cells[c].attributes.link] = true;
    }
    for (const cell_attributes* a : {&attributes, &saved_main_.attributes, &saved_alt_.attributes})
        used[a->link] = true;
    return used;
}
