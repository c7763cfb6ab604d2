#pragma once
// The model of one terminal session: a ring of lines holding scrollback and
// screen together, the cursor, margins, tab stops, character sets, modes,
// the alternate screen, saved cursors and the selection.
//
// Ring indices are kept in 0..capacity-1; "line numbers" (used by the view
// for selection, painting and search) count from the oldest stored line.
// The screen does no locking: terminal_session owns it and calls it under
// its lock, for the parser and for the window alike.

#include "host_state.h"
#include "screen_snapshot.h"
#include "tab_stops.h"
#include "terminal_cell.h"
#include "terminal_line.h"
#include "terminal_modes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Receives the text of every line the cursor leaves by a line feed.
class session_log {
  public:
    virtual ~session_log() = default;
    virtual void write_line(std::u16string_view text) = 0;
};

enum charset : int { charset_dec_graphics = 0, charset_uk = 1, charset_ascii = 2 };

struct saved_cursor {
    int col = 0;
    int row = 0;  // from the top margin in origin mode, else from the screen top
    int line = 0; // ring index
    int designation = charset_ascii;
    cell_attributes attributes;
};

// What a double click selects around the clicked cell.
enum class double_click : int {
    word = 0,       // letters, digits and "_", or a run of the clicked character
    expand = 1,     // everything up to white space
    whole_line = 2, // the whole row
};

struct find_result {
    int hit_line; // line number where the hit begins
    int line;     // where the next search in the same direction continues
    int col;
};

// A line joined with the lines that auto-wrap continued it on.
struct logical_text {
    int first_line = 0; // line number of its first physical line
    std::u16string text;
    std::vector<int> lengths; // length of each physical line's part
    std::vector<int> columns; // per unit of text: its cell in its physical line
};

class terminal_screen {
  public:
    static constexpr int default_rows = 25;
    static constexpr int default_cols = 80;
    static constexpr int default_capacity = 500;
    static constexpr int width_step = 128;

    terminal_screen();

    // --- sizes and positions -------------------------------------------------
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int capacity() const { return capacity_; }
    int stored_lines() const { return distance(oldest_line_, last_line_) + 1; }
    int top_line() const { return wrap(last_line_ - (rows_ - 1)); }
    int last_line() const { return last_line_; }
    int oldest_line() const { return oldest_line_; }
    int cursor_line() const { return cursor_line_; }
    int cursor_col() const { return cursor_col_; }
    int cursor_row() const { return distance(top_line(), cursor_line_); } // 0-based screen row
    bool on_alternate_screen() const { return alt_saved_last_ >= 0; }
    int line_number(int ring_index) const { return distance(oldest_line_, ring_index); }
    int ring_index(int line_number) const { return wrap(oldest_line_ + line_number); }

    // --- lines ---------------------------------------------------------------
    terminal_line& get_line(int index);
    void clear_line(terminal_line& line) { line.clear(erase_cell); }
    // The line's characters, a double-width one once, never-written cells
    // as spaces; `columns`, when given, gets each text unit's cell appended.
    std::u16string line_text(const terminal_line& line, std::vector<int>* columns = nullptr) const;
    std::u16string screen_text(int row) { return line_text(get_line(top_line() + row)); }

    // --- writing and moving ----------------------------------------------------
    // UTF-16; a surrogate pair cut between two calls still makes one character.
    void put_text(const char16_t* chars, std::size_t count);
    void put_ascii(const char* chars, std::size_t count); // bytes 0x20-0x7E only
    void line_feed();
    void reverse_index();
    void carriage_return() { cursor_col_ = 0; }
    void backspace();               // BS: leaves the pending-wrap position too
    void cursor_forward(int n);     // CUF, at most cols-1
    void cursor_back(int n);        // CUB
    void set_column(int col);       // CHA: 1-based, clamped to cols
    void set_row_absolute(int row); // VPA: 1-based, from the top margin in origin mode
    void cursor_up(int n);
    void cursor_down(int n);
    void set_cursor(int col, int row); // 0-based
    void tab_forward(int n);
    void tab_backward(int n);
    void set_tab_stop();           // HTS at the cursor column
    void clear_tab_stop(int mode); // TBC: 0 at the cursor, 3 all
    void erase_display(int mode);
    void erase_line(int mode);
    void insert_chars(int n);
    void delete_chars(int n);
    void erase_chars(int n);
    void insert_lines(int n);
    void delete_lines(int n);
    void rotate_lines(int first, int count, int n);
    void set_margins(int top, int bottom); // DECSTBM, 1-based, 0 = default
    void set_origin_mode(bool on);
    void set_columns(int cols); // DECCOLM
    void alignment_test();      // DECALN
    void save_cursor();
    void restore_cursor();
    void save_cursor_mode(bool set);
    void switch_screen(bool enter);
    // Erased cells take the rendition but never the link.
    void set_attributes(const cell_attributes& a) {
        attributes = a;
        erase_cell.attributes = a;
        erase_cell.attributes.link = 0;
    }
    const cell_attributes& current_attributes() const { return attributes; }
    char16_t translate_char(char16_t ch) const;
    void reset_charsets(); // G0-G3 := US ASCII
    // Cursor position report: 1-based row and column.
    std::pair<int, int> cursor_report() const;
    // The scrolling region as 1-based top and bottom rows.
    std::pair<int, int> scroll_region() const {
        return has_margins() ? std::pair{margin_top_ + 1, margin_bottom_ + 1} : std::pair{1, rows_};
    }
    // RIS: modes, character sets, tab stops, margins, rendition, saved
    // cursors and the main screen as they are when a session starts; the
    // screen is cleared and the scrollback kept.
    void full_reset();
    // DECSTR: the modes the host sets, the caret style, character sets,
    // margins, rendition and the saved cursor as a session starts them; the
    // text, the cursor's place and the screen in use stay.
    void soft_reset();

    // --- size and capacity ---------------------------------------------------------
    void resize(int rows, int cols);
    void set_capacity(int lines);
    void clear_scrollback();
    int min_capacity() const { return 2 * rows_ + 1; } // main screen, alternate screen, one spare

    // --- selection (line numbers count from the oldest stored line) -------------
    void set_selection(int first, int start_col, int last, int end_col);
    void clear_selection();
    void select_all();
    std::optional<std::u16string> get_selected_text();
    bool has_selection() const { return sel_first_ >= 0; }
    // The first and last column to select on `line` around `col`; end -1
    // for the whole row. Nothing when `col` is off the row.
    std::optional<std::pair<int, int>> word_bounds(int line, int col, double_click unit);
    logical_text logical_line(bool backward, int line);
    std::optional<find_result> find_text(std::u16string_view pattern, bool up, bool whole_word,
                                         bool match_case, int line, int col);

    // --- copies for the window -------------------------------------------------------
    // The runs of `line`, written over `runs` so their buffers are reused.
    void text_runs(int line, painted_row& runs);
    // Up to `count` rows from `first_line` (clamped to the stored lines, or
    // screen_snapshot::screen_top), with the cursor and modes, into `into`.
    void snapshot(int first_line, int count, screen_snapshot& into);

    // --- hyperlinks ---------------------------------------------------------------
    // Text written from now on links to `uri` (OSC 8); an empty `uri` ends
    // the link. `key` is the host's id parameter.
    void open_link(std::string_view uri, std::string_view key);
    // The target of the link on cell `col` of line number `line`; empty for none.
    const std::string& link_at(int line, int col);

    // --- state the parser switches ------------------------------------------------
    terminal_modes modes;
    host_state host;
    int gl_shift = 0; // 0 G0 (SI), 1 G1 (SO)
    int g[4] = {charset_ascii, charset_ascii, charset_ascii, charset_ascii};
    session_log* log = nullptr;

  private:
    int wrap(int index) const {
        // Indices are almost always at most one lap off; division is slow.
        if (index >= capacity_)
            index -= capacity_;
        else if (index < 0)
            index += capacity_;
        if (index >= 0 && index < capacity_) [[likely]]
            return index;
        return ((index % capacity_) + capacity_) % capacity_;
    }
    int distance(int from, int to) const { return wrap(to - from); }
    int margin_top_line() const;
    int margin_bottom_line() const;
    int region_height() const;
    bool has_margins() const { return margin_top_ >= 0; }
    terminal_line& cursor_line_ref() { return get_line(cursor_line_); }
    int write_col() const { return cursor_col_ < cols_ ? cursor_col_ : cols_ - 1; }
    void wrap_if_pending();
    void append_line();
    void drop_oldest_line();
    void append_blank_lines_to_fill_screen();
    void keep_cursor_on_screen();
    void mark_selection(int first, int start_col, int last, int end_col);
    saved_cursor& saved() { return on_alternate_screen() ? saved_alt_ : saved_main_; }
    std::size_t put_plain(const char16_t* chars, std::size_t i, std::size_t count);
    std::size_t put_one(const char16_t* chars, std::size_t i, std::size_t count);
    void put_char(char32_t ch, int width);
    void add_mark(char32_t mark);
    void split_wide(terminal_line& line, int col);
    void fill_cells(terminal_line& line, int from, int to);
    std::vector<bool> links_in_use();

    std::vector<std::unique_ptr<terminal_line>> lines_;
    int capacity_ = default_capacity;
    int rows_ = default_rows;
    int cols_ = default_cols;
    int last_line_ = default_rows - 1;
    int oldest_line_ = 0;
    int cursor_line_ = 0;
    int cursor_col_ = 0; // cols_ is the pending-wrap position
    int line_width_ = width_step;
    int margin_top_ = -1;
    int margin_bottom_ = -1;
    int sel_first_ = -1; // ring indices
    int sel_last_ = -1;
    int alt_saved_last_ = -1;
    tab_stops tabs_;
    saved_cursor saved_main_;
    saved_cursor saved_alt_;
    cell_attributes attributes;
    terminal_cell erase_cell;
    char16_t pending_high_ = 0; // a high surrogate waiting for its partner
};
