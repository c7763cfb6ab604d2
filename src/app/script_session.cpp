#include "script_session.h"

#include "platform/utf16.h"
#include "terminal/terminal_session.h"

#include <thread>

namespace {

// The worker drains the queue by at least 64 bytes every few milliseconds
// while connected; a queue that stays full this long belongs to a peer
// that takes nothing.
constexpr std::chrono::seconds full_queue_patience{10};
constexpr std::chrono::milliseconds full_queue_retry{5};

} // namespace

std::string visible_rows(terminal_session& session) {
    screen_snapshot screen;
    session.snapshot(screen_snapshot::screen_top, session.size().rows, screen);
    std::string text;
    for (const painted_row& row : screen.rows) {
        std::string line = platform::to_utf8(text_of(row));
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

bool queue_input(terminal_session& session, std::string bytes,
                 const std::function<bool()>& connected) {
    const auto give_up = std::chrono::steady_clock::now() + full_queue_patience;
    while (connected()) {
        if (session.input().push(bytes)) return true;
        if (std::chrono::steady_clock::now() >= give_up) return false;
        std::this_thread::sleep_for(full_queue_retry);
    }
    return false;
}
