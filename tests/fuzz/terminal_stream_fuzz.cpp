// The received byte stream, cut into chunks of every size, with window
// resizes, code-page switches and scrollback changes in between: nothing
// may crash, hang or read out of bounds, and the screen, copied after every
// step as a window copies it, must stay sane.

#include "fuzz_input.h"
#include "terminal/receive_queue.h"
#include "terminal/terminal_session.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr unsigned code_pages[] = {65001, 0, 936, 950};

void check(const screen_snapshot& screen) {
    if (screen.cursor_row < 0 || screen.cursor_row >= screen.screen_rows || screen.cursor_col < 0 ||
        screen.cursor_col > screen.screen_cols ||
        static_cast<int>(screen.rows.size()) != screen.screen_rows)
        std::abort();
    // Every character is placed on a cell of its run, and the runs fit the row.
    for (const painted_row& row : screen.rows) {
        int cells = 0;
        for (const text_run& run : row) {
            if (run.columns.size() != run.text.size()) std::abort();
            for (int col : run.columns)
                if (col < 0 || col >= run.length) std::abort();
            cells += run.length;
        }
        if (cells > screen.screen_cols) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input in(data, size);
    terminal_session session(nullptr, code_pages[in.choose(4)]);
    session.resize(1 + in.choose(40), 1 + in.choose(140));
    std::vector<char> buffer;
    screen_snapshot screen;
    while (!in.empty()) {
        switch (in.choose(16)) {
        case 0: session.resize(1 + in.choose(40), 1 + in.choose(200)); break;
        case 1: session.set_code_page(code_pages[in.choose(4)]); break;
        case 2: session.set_scrollback(in.choose(255) * 4); break;
        case 3: session.pause_output(); break;
        case 4: session.resume_output(); break;
        default: {
            const std::string_view chunk = in.take(1 + in.choose(255) * 4);
            buffer.assign(receive_queue::headroom, 0);
            buffer.insert(buffer.end(), chunk.begin(), chunk.end());
            session.OnReceiveData(buffer.data() + receive_queue::headroom, chunk.size(),
                                  receive_queue::headroom);
        }
        }
        session.snapshot(screen_snapshot::screen_top, 255, screen);
        check(screen);
    }
    session.resume_output();
    return 0;
}
