// Recordings of real programs (made with scripts/record-capture from the
// .keys files beside them) replayed into the terminal core and into
// libvterm; the screens must agree after every chunk: text, rendition and
// colours of every cell, and the cursor.
//
// The recordings avoid what we do differently on purpose: scroll up/down
// (CSI S, T) are ignored; and where libvterm parts from xterm, with a
// narrow character written over one half of a wide one (libvterm keeps the
// other half), we follow xterm and wide_char_test checks it. One difference is folded away below:
// after the last column was written our cursor sits in the pending-wrap column `cols`, where
// libvterm keeps it on the last column with a separate flag.
//
// Rows are read cell by cell with each cell's width on both sides: a wide
// character once for its two cells, followed by its combining marks.

#include "platform/code_page.h"
#include "platform/utf16.h"
#include "terminal/terminal_session.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <vterm.h>

namespace {

constexpr int rows = 25;
constexpr int cols = 80;
constexpr std::size_t read_size = 8192; // what a session reads at most
constexpr std::size_t headroom = 128;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The chunks in the order and sizes the echo replay hands them to a session.
std::vector<std::string> split_capture(const std::string& capture) {
    const std::string_view marker = terminal_session::capture_marker;
    std::vector<std::string> chunks;
    std::size_t at = 0;
    while (at < capture.size()) {
        std::size_t next = capture.find(marker, at);
        if (next == std::string::npos) next = capture.size();
        for (std::size_t from = at; from < next; from += read_size)
            chunks.push_back(capture.substr(from, std::min(read_size, next - from)));
        at = next + marker.size();
    }
    return chunks;
}

std::u16string trim_right(std::u16string text) {
    text.erase(text.find_last_not_of(u' ') + 1);
    return text;
}

struct cursor_position {
    int row;
    int col;
    friend bool operator==(const cursor_position&, const cursor_position&) = default;
};

// What a cell looks like apart from its character. Colours: -1 default,
// 0-255 palette index (the 16 base colours are indices 0-15 on both sides),
// 0x1000000 | RGB for direct colours.
struct rendition {
    unsigned flags;
    int fg;
    int bg;
    friend bool operator==(const rendition&, const rendition&) = default;
};

// The flags libvterm can tell apart (it has no faint and no hidden).
constexpr unsigned compared_flags = flag_bold | flag_italic | flag_underline | flag_blink |
                                    flag_reverse | flag_crossed_out | flag_double_underline;

int colour_code(const color_spec& c) {
    if (c.kind == color_default) return -1;
    if (c.kind < color_indexed) return c.kind - color_palette;
    if (c.kind == color_indexed) return c.value[0];
    return 0x1000000 | c.value[0] << 16 | c.value[1] << 8 | c.value[2];
}

int colour_code(const VTermColor& c, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    return 0x1000000 | c.rgb.red << 16 | c.rgb.green << 8 | c.rgb.blue;
}

class vantrel_terminal {
  public:
    void write(const std::string& chunk) {
        buffer_.assign(headroom + chunk.size(), 0);
        std::copy(chunk.begin(), chunk.end(), buffer_.begin() + headroom);
        session_.ProcessData(buffer_.data() + headroom, chunk.size(), headroom);
        session_.snapshot(screen_snapshot::screen_top, rows, screen_);
    }
    std::u16string row_text(int row) {
        return trim_right(text_of(screen_.rows[static_cast<std::size_t>(row)]));
    }
    // Blank cells at the end of a row have no run: they have the default rendition.
    rendition cell(int row, int col) {
        int start = 0;
        for (const text_run& run : screen_.rows[static_cast<std::size_t>(row)]) {
            if (col < start + run.length)
                return {run.flags & compared_flags, colour_code(run.fg), colour_code(run.bg)};
            start += run.length;
        }
        return {0, colour_code(color_spec{}), colour_code(color_spec{})};
    }
    cursor_position cursor() {
        return {screen_.cursor_row, std::min(screen_.cursor_col, screen_.screen_cols - 1)};
    }

  private:
    terminal_session session_{nullptr, platform::cp_utf8};
    std::vector<char> buffer_;
    screen_snapshot screen_;
};

class reference_terminal {
  public:
    reference_terminal() : vt_(vterm_new(rows, cols), vterm_free) {
        vterm_set_utf8(vt_.get(), 1);
        screen_ = vterm_obtain_screen(vt_.get());
        vterm_screen_enable_altscreen(screen_, 1);
        vterm_screen_reset(screen_, 1);
    }
    // libvterm 0.1 loses a UTF-8 character cut between two writes, which a
    // pty read can do; the cut bytes wait for the next chunk, as they do in
    // our decoder.
    void write(const std::string& chunk) {
        pending_ += chunk;
        const std::size_t whole = pending_.size() - incomplete_tail(pending_);
        vterm_input_write(vt_.get(), pending_.data(), whole);
        pending_.erase(0, whole);
    }
    std::u16string row_text(int row) {
        std::u16string text;
        for (int col = 0; col < cols;) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
            append_utf16(text, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
            // Combining marks follow; the cell's list ends at its first 0.
            for (int i = 1; cell.chars[0] != 0 && i < VTERM_MAX_CHARS_PER_CELL; ++i) {
                if (cell.chars[i] == 0) break;
                append_utf16(text, cell.chars[i]);
            }
            col += std::max(1, static_cast<int>(cell.width));
        }
        return trim_right(text);
    }
    // libvterm keeps no rendition for a wide character's second cell: the
    // first one's stands for both.
    int width(int row, int col) {
        VTermScreenCell c{};
        vterm_screen_get_cell(screen_, VTermPos{row, col}, &c);
        return std::max(1, static_cast<int>(c.width));
    }
    rendition cell(int row, int col) {
        VTermScreenCell c;
        vterm_screen_get_cell(screen_, VTermPos{row, col}, &c);
        const unsigned flags =
            (c.attrs.bold ? flag_bold : 0) | (c.attrs.italic ? flag_italic : 0) |
            (c.attrs.underline == VTERM_UNDERLINE_SINGLE ? flag_underline : 0) |
            (c.attrs.underline == VTERM_UNDERLINE_DOUBLE ? flag_double_underline : 0) |
            (c.attrs.blink ? flag_blink : 0) | (c.attrs.reverse ? flag_reverse : 0) |
            (c.attrs.strike ? flag_crossed_out : 0);
        return {flags, colour_code(c.fg, true), colour_code(c.bg, false)};
    }
    cursor_position cursor() {
        VTermPos pos;
        vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
        return {pos.row, pos.col};
    }

  private:
    // How many bytes at the end of text begin a UTF-8 character they do not finish.
    static std::size_t incomplete_tail(const std::string& text) {
        for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
            const auto byte = static_cast<unsigned char>(text[text.size() - back]);
            if ((byte & 0xC0) == 0x80) continue; // a continuation byte: look further back
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
        return 0;
    }

    static void append_utf16(std::u16string& text, char32_t c) {
        if (c < 0x10000) {
            text += static_cast<char16_t>(c);
        } else {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }

    std::unique_ptr<VTerm, decltype(&vterm_free)> vt_;
    VTermScreen* screen_ = nullptr;
    std::string pending_;
};

using platform::to_utf8;

std::ostream& operator<<(std::ostream& out, const rendition& r) {
    return out << "flags " << r.flags << " fg " << r.fg << " bg " << r.bg;
}

std::string printable(const std::string& bytes) {
    std::ostringstream out;
    for (unsigned char b : bytes) {
        if (b == 0x1B)
            out << "\\e";
        else if (b < 0x20 || b == 0x7F)
            out << "\\x" << std::hex << (b >> 4) << (b & 0xF) << std::dec;
        else
            out << b;
    }
    return out.str();
}

// Empty when both screens agree; else the rows and cursor that differ.
std::string differences(vantrel_terminal& ours, reference_terminal& theirs) {
    std::ostringstream out;
    for (int row = 0; row < rows; ++row) {
        const std::u16string a = ours.row_text(row);
        const std::u16string b = theirs.row_text(row);
        if (a != b) {
            out << "row " << row << "\n  ours:     |" << to_utf8(a) << "|\n  libvterm: |"
                << to_utf8(b) << "|\n";
            continue;
        }
        for (int col = 0; col < cols; col += theirs.width(row, col)) {
            const rendition ra = ours.cell(row, col);
            const rendition rb = theirs.cell(row, col);
            if (!(ra == rb)) {
                out << "row " << row << " column " << col << ": ours " << ra << ", libvterm " << rb
                    << "\n";
                break; // the first differing cell of a row says enough
            }
        }
    }
    const cursor_position a = ours.cursor();
    const cursor_position b = theirs.cursor();
    if (!(a == b))
        out << "cursor ours " << a.row << "," << a.col << " libvterm " << b.row << "," << b.col
            << "\n";
    return out.str();
}

class conformance : public ::testing::TestWithParam<const char*> {};

TEST_P(conformance, screens_agree_after_every_chunk) {
    const std::string capture =
        read_file(std::string(VANTREL_FIXTURES) + "/" + GetParam() + ".cap");
    // The replay stops looking for the marker at a NUL byte, so a recording
    // holding one would not be replayed in the chunks it was recorded in.
    ASSERT_EQ(capture.find('\0'), std::string::npos);
    const std::vector<std::string> chunks = split_capture(capture);
    ASSERT_GE(chunks.size(), 5u) << "missing or truncated recording " << GetParam();

    vantrel_terminal ours;
    reference_terminal theirs;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        ours.write(chunks[i]);
        theirs.write(chunks[i]);
        const std::string diff = differences(ours, theirs);
        ASSERT_TRUE(diff.empty()) << "after chunk " << i + 1 << " of " << chunks.size() << ":\n"
                                  << diff << "that chunk: " << printable(chunks[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(recordings, conformance,
                         ::testing::Values("vim", "less", "dialog", "htop", "reset", "python",
                                           "git_log", "cjk", "vim_cjk", "nano_cjk", "less_cjk",
                                           "mc", "git_log_cjk"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
