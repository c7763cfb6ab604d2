// Selection, copy text, word bounds and search of the screen model.

#include "terminal_screen.h"

#include <algorithm>

namespace {

bool is_word_char(char32_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

bool is_white(char32_t c) {
    return c == 0 || c == u' ' || c == u'\t';
}

// Locale-independent lower-casing of the scripts people search terminals in.
char16_t fold(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) ||
        (c >= 0x410 && c <= 0x42F) || (c >= 0xFF21 && c <= 0xFF3A))
        return static_cast<char16_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    return c;
}

void fold_all(std::u16string& text) {
    for (auto& c : text)
        c = fold(c);
}

} // namespace

// --- selection ----------------------------------------------------------------

void terminal_screen::mark_selection(int first, int start_col, int last, int end_col) {
    for (int n = first; n <= last; ++n) {
        terminal_line& line = get_line(ring_index(n));
        line.sel_start = n == first ? start_col : 0;
        line.sel_end = n == last ? end_col : -1;
    }
    sel_first_ = ring_index(first);
    sel_last_ = ring_index(last);
}

void terminal_screen::set_selection(int first, int start_col, int last, int end_col) {
    clear_selection();
    const int newest = stored_lines() - 1;
    first = std::clamp(first, 0, newest);
    last = std::clamp(last, first, newest);
    start_col = std::clamp(start_col, 0, cols_ - 1);
    // A selection starting on the right half of a character takes it whole.
    if (get_line(ring_index(first)).cells[start_col].kind == cell_continuation) --start_col;
    mark_selection(first, start_col, last, end_col);
}

void terminal_screen::clear_selection() {
    if (sel_first_ < 0) return;
    for (int i = 0, n = distance(sel_first_, sel_last_); i <= n; ++i)
        get_line(sel_first_ + i).unselect();
    sel_first_ = sel_last_ = -1;
}

void terminal_screen::select_all() {
    clear_selection();
    mark_selection(0, 0, stored_lines() - 1, -1);
}

std::optional<std::u16string> terminal_screen::get_selected_text() {
    if (sel_first_ < 0) return std::nullopt;
    std::u16string text;
    const int count = distance(sel_first_, sel_last_) + 1;
    for (int i = 0; i < count; ++i) {
        const terminal_line& line = get_line(sel_first_ + i);
        if (i > 0 && !get_line(sel_first_ + i - 1).wrapped) text += u'\n';
        const int from = std::max(line.sel_start, 0);
        const int to = line.sel_end < 0 ? cols_ - 1 : std::min(line.sel_end, cols_ - 1);
        int end = to;
        while (end >= from && line.cells[end].ch == 0)
            --end; // trailing blanks are not text
        for (int c = from; c <= end; ++c)
            append_cell_text(text, line, c);
    }
    return text;
}

std::optional<std::pair<int, int>> terminal_screen::word_bounds(int line_number, int col,
                                                                double_click unit) {
    if (col < 0 || col >= cols_) return std::nullopt;
    if (unit == double_click::whole_line) return std::pair{0, -1};
    const terminal_line& line = get_line(ring_index(line_number));
    // The right half of a double-width character counts as the character.
    auto char_at = [&](int c) {
        return line.cells[c].kind == cell_continuation && c > 0 ? line.cells[c - 1].ch
                                                                : line.cells[c].ch;
    };
    const char32_t clicked = char_at(col);
    auto belongs = [&](char32_t c) {
        if (c == clicked) return true;
        if (unit == double_click::word) return is_word_char(clicked) && is_word_char(c);
        return !is_white(clicked) && !is_white(c);
    };
    int start = col, end = col;
    while (start > 0 && belongs(char_at(start - 1)))
        --start;
    while (end < cols_ - 1 && belongs(char_at(end + 1)))
        ++end;
    return std::pair{start, end};
}

// --- search -----------------------------------------------------------------------

logical_text terminal_screen::logical_line(bool backward, int line_number) {
    logical_text result;
    if (backward)
        while (line_number > 0 && get_line(ring_index(line_number - 1)).wrapped)
            --line_number;
    result.first_line = line_number;
    const int newest = stored_lines() - 1;
    for (int n = line_number; n <= newest; ++n) {
        terminal_line& line = get_line(ring_index(n));
        const std::u16string part = line_text(line, &result.columns);
        result.text += part;
        result.lengths.push_back(static_cast<int>(part.size()));
        if (!line.wrapped) break;
    }
    return result;
}

namespace {

bool whole_word_at(const std::u16string& text, std::size_t pos, std::size_t len) {
    const bool starts = pos == 0 || text[pos - 1] == u' ' || text[pos - 1] == u'\t';
    const std::size_t after = pos + len;
    const bool ends = after >= text.size() || is_white(text[after]);
    return starts && ends;
}

// The hit nearest to `from` in the search direction, or npos.
std::size_t find_in(const std::u16string& text, const std::u16string& pattern, bool up,
                    bool whole_word, std::size_t from) {
    std::size_t pos = up ? text.rfind(pattern, from) : text.find(pattern, from);
    while (pos != std::u16string::npos && whole_word && !whole_word_at(text, pos, pattern.size())) {
        if (up && pos == 0) return std::u16string::npos;
        pos = up ? text.rfind(pattern, pos - 1) : text.find(pattern, pos + 1);
    }
    return pos;
}

} // namespace

std::optional<find_result> terminal_screen::find_text(std::u16string_view pattern_view, bool up,
                                                      bool whole_word, bool match_case, int line,
                                                      int col) {
    if (pattern_view.empty()) return std::nullopt;
    std::u16string pattern(pattern_view);
    if (!match_case) fold_all(pattern);
    const int stored = stored_lines();
    if (line < 0 || line >= stored) line = up ? stored - 1 : line_number(top_line());

    for (int scanned = 0; scanned < stored;) {
        logical_text logical = logical_line(true, line);
        if (!match_case) fold_all(logical.text);
        // Offset of (line, col) inside the logical text: the first unit of
        // that line at or after the cell.
        std::size_t offset = 0;
        for (int n = logical.first_line; n < line; ++n)
            offset += static_cast<std::size_t>(
                logical.lengths[static_cast<std::size_t>(n - logical.first_line)]);
        const auto part_end =
            offset + static_cast<std::size_t>(
                         logical.lengths[static_cast<std::size_t>(line - logical.first_line)]);
        std::size_t at_col = offset;
        while (at_col < part_end && logical.columns[at_col] < col)
            ++at_col;
        const bool to_end = col < 0;
        const std::size_t from = up ? (to_end ? std::u16string::npos : at_col) : at_col;
        const std::size_t hit = find_in(logical.text, pattern, up, whole_word, from);

        if (hit != std::u16string::npos) {
            // The physical line and cell of a unit of the logical text.
            auto position = [&](std::size_t at) {
                const int col = at < logical.columns.size() ? logical.columns[at] : cols_;
                int n = logical.first_line;
                for (int length : logical.lengths) {
                    if (at < static_cast<std::size_t>(length) ||
                        n == logical.first_line + static_cast<int>(logical.lengths.size()) - 1)
                        break;
                    at -= static_cast<std::size_t>(length);
                    ++n;
                }
                return std::pair{n, col};
            };
            const auto [first, start_col] = position(hit);
            const auto [last, end_col] = position(hit + pattern.size() - 1);
            clear_selection();
            mark_selection(first, start_col, last, end_col);
            if (up) {
                if (hit == 0) return find_result{first, logical.first_line - 1, -1};
                const auto [n, c] = position(hit - 1);
                return find_result{first, n, c};
            }
            const auto [n, c] = position(hit + pattern.size());
            return find_result{first, n, c};
        }

        const int physical = static_cast<int>(logical.lengths.size());
        scanned += physical;
        line = up ? logical.first_line - 1 : logical.first_line + physical;
        if (line < 0) line = stored - 1;
        if (line >= stored) line = 0;
        col = up ? -1 : 0;
    }
    return std::nullopt;
}
