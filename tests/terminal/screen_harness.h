#pragma once
// A terminal screen with its parser and reply queue, fed with byte strings;
// reads back rows as UTF-8, the cursor, cell attributes and the replies.

#include "platform/code_page.h"
#include "terminal/send_queue.h"
#include "terminal/terminal_screen.h"
#include "terminal/vt_parser.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline std::string to_utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

class screen_harness {
  public:
    // How chunks reach the parser: with spare bytes in front of them (the
    // session's way) or as read-only bytes.
    enum class feeding { headroom, copy };

    explicit screen_harness(int rows = terminal_screen::default_rows,
                            int cols = terminal_screen::default_cols,
                            unsigned code_page = platform::cp_utf8)
        : parser(screen, queue, code_page) {
        if (rows != screen.rows() || cols != screen.cols()) screen.resize(rows, cols);
    }

    // Feeds `bytes` as one chunk.
    screen_harness& feed(std::string_view bytes, feeding how = feeding::headroom) {
        if (how == feeding::copy) {
            parser.process(bytes.data(), bytes.size());
            return *this;
        }
        std::vector<char> block(vt_parser::carry_size + bytes.size());
        std::copy(bytes.begin(), bytes.end(), block.begin() + vt_parser::carry_size);
        parser.process(block.data() + vt_parser::carry_size, bytes.size(), vt_parser::carry_size);
        return *this;
    }

    // Feeds each piece as a chunk of its own.
    screen_harness& feed(std::initializer_list<std::string_view> chunks,
                         feeding how = feeding::headroom) {
        for (std::string_view chunk : chunks)
            feed(chunk, how);
        return *this;
    }

    // Screen row `r` (0-based) as UTF-8 with trailing spaces trimmed.
    std::string row(int r) {
        std::string text = to_utf8(screen.screen_text(r));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    // All screen rows joined with "\n", empty rows at the bottom left out.
    std::string text() {
        std::string all;
        for (int r = 0; r < screen.rows(); ++r)
            all += row(r) + '\n';
        all.erase(all.find_last_not_of('\n') + 1);
        return all;
    }

    // (row, column), 0-based; the column is cols in the pending-wrap position.
    std::pair<int, int> cursor() const { return {screen.cursor_row(), screen.cursor_col()}; }

    const terminal_cell& cell(int r, int c) {
        return screen.get_line(screen.top_line() + r).cells[c];
    }
    const cell_attributes& attributes_at(int r, int c) { return cell(r, c).attributes; }

    // Everything queued for the host, drained the way the session's worker does.
    std::string replies() {
        std::string all;
        std::array<char, 128> buffer;
        for (int turn = 0; turn < 1000; ++turn) {
            const std::size_t n = queue.GetSendData(buffer);
            if (n == 0) break;
            all.append(buffer.data(), n);
        }
        return all;
    }

    terminal_screen screen;
    send_queue queue;
    vt_parser parser;
};
