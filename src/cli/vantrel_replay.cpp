// vantrel-replay: feeds a capture file through the echo transport and the
// terminal core exactly as a session tab does, then prints the final screen.

#include "platform/code_page.h"
#include "platform/message_target.h"
#include "platform/messages.h"
#include "platform/utf16.h"
#include "session/create_protocol.h"
#include "session/echo.h"
#include "terminal/terminal_session.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int exit_usage = 2;

struct options {
    int rows = 25;
    int cols = 80;
    unsigned code_page = platform::cp_utf8;
    std::string file;
};

void usage(std::FILE* out) {
    std::fputs("usage: vantrel-replay [--rows R] [--cols C] [--code-page N] FILE\n"
               "Replays the capture FILE into a terminal of R x C (default 25 x 80) and prints\n"
               "the final screen, then \"cursor ROW COL\" (0-based).\n"
               "Code pages: 65001 UTF-8 (default), 936 GBK, 950 Big5.\n",
               out);
}

bool parse_number(std::string_view text, int min, int max, int& value) {
    int v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc{} || end != text.data() + text.size() || v < min || v > max)
        return false;
    value = v;
    return true;
}

// Returns false after printing what is wrong.
bool parse_options(int argc, char** argv, options& opt) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto number = [&](int min, int max, int& value) {
            if (i + 1 >= argc || !parse_number(argv[++i], min, max, value)) {
                std::fprintf(stderr, "vantrel-replay: %s needs a number from %d to %d\n",
                             arg.data(), min, max);
                return false;
            }
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            std::exit(0);
        } else if (arg == "--rows") {
            if (!number(1, 500, opt.rows)) return false;
        } else if (arg == "--cols") {
            if (!number(1, 1000, opt.cols)) return false;
        } else if (arg == "--code-page") {
            int cp = 0;
            if (!number(0, 65535, cp)) return false;
            opt.code_page = static_cast<unsigned>(cp);
        } else if (arg.starts_with("-") && arg != "-") {
            std::fprintf(stderr, "vantrel-replay: unknown option %s\n", arg.data());
            return false;
        } else if (opt.file.empty()) {
            opt.file = arg;
        } else {
            std::fputs("vantrel-replay: only one FILE\n", stderr);
            return false;
        }
    }
    if (opt.file.empty()) {
        usage(stderr);
        return false;
    }
    return true;
}

bool readable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "vantrel-replay: cannot open %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::fclose(f);
    return true;
}

// Notices when the worker has ended (the file could not be opened).
class state_watch final : public message_target {
  public:
    void post(unsigned msg, std::uintptr_t wparam, std::intptr_t) override {
        if (msg == WM_PROTOCOL_STATE && wparam == state_closed) closed = true;
    }
    std::intptr_t send(unsigned, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return 0;
    }
    std::atomic<bool> closed{false};
};

void replay(terminal_session& session, const std::string& file) {
    protocol_param param;
    param.kind = kind_echo;
    param.echo.file = file;
    state_watch watch;
    const std::unique_ptr<protocol> worker = create_protocol(param, view_terminal, "", "");
    const auto& replayer = static_cast<const echo&>(worker->get_transport());
    worker->set_owner(&watch, &session);
    worker->start();
    // The echo transport leaves replay mode on the read after the last
    // chunk, so every chunk has been interpreted by then.
    using namespace std::chrono_literals;
    while (replayer.replaying() && !watch.closed)
        std::this_thread::sleep_for(1ms);
    worker->release();
}

void print_screen(terminal_session& session) {
    screen_snapshot screen;
    session.snapshot(screen_snapshot::screen_top, session.size().rows, screen);
    for (const painted_row& row : screen.rows) {
        std::string line = platform::to_utf8(text_of(row));
        line.erase(line.find_last_not_of(' ') + 1);
        std::printf("%s\n", line.c_str());
    }
    std::printf("cursor %d %d\n", screen.cursor_row, screen.cursor_col);
}

} // namespace

int main(int argc, char** argv) {
    options opt;
    if (!parse_options(argc, argv, opt) || !readable(opt.file)) return exit_usage;
    terminal_session session(nullptr, opt.code_page);
    session.resize(opt.rows, opt.cols);
    replay(session, opt.file);
    print_screen(session);
    return 0;
}
