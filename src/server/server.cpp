#include "server.h"

#include "platform/time_text.h"

#include <array>
#include <ctime>
#include <mutex>
#include <system_error>

namespace {

constexpr std::array<const char*, 4> level_texts{"DEBUG", "INFORMATION", "ERROR", "DISABLED"};

// The one sink of all servers. Made by the first server, so it outlives
// every server, also the ones kept until the program ends.
struct shared_sink {
    std::mutex mutex;
    log_sink sink;
};

shared_sink& the_sink() {
    static shared_sink sink;
    return sink;
}

} // namespace

const char* log_level_text(int level) {
    return level >= 0 && level < 4 ? level_texts[level] : level_texts[level_disabled];
}

int log_level_from_text(std::string_view text) {
    for (int level = level_debug; level < level_disabled; ++level)
        if (text == level_texts[level]) return level;
    return level_disabled;
}

server::server(std::string name) : name_(std::move(name)) {
    the_sink();
}

server::~server() {
    stop();
}

void server::set_log_sink(log_sink sink) {
    shared_sink& shared = the_sink();
    std::lock_guard lock(shared.mutex);
    shared.sink = std::move(sink);
}

bool server::start_worker() {
    if (running_) return true;
    // A worker that ended by itself has left its thread to be joined.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    try {
        // A worker may end by itself (its wait failed): the server then no
        // longer counts as running, and a new start works.
        thread_ = std::thread([this] {
            run();
            running_ = false;
        });
    } catch (const std::system_error&) {
        running_ = false;
        return false;
    }
    return true;
}

bool server::fail_start(start_failure failure) {
    start_error_ = std::move(failure);
    log(level_error, "Failed to open the server socket: {}!", describe(start_error_));
    return false;
}

// The workers wait on their sockets at most wait_limit_us at a time, so
// clearing the flag ends them well within a second and no forced end is needed.
bool server::stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    return true;
}

// fmt::vformat, not vformat_to_n: the latter reaches a template of the
// library whose mangled name gcc and clang disagree on, so the clang builds
// (the fuzz targets) would not link against the gcc-built library.
int server::write_line(fmt::string_view format, fmt::format_args args) {
    const std::string text = fmt::vformat(format, args);
    const std::string_view message = std::string_view(text).substr(0, max_message);
    if (message.empty()) return -1;
    std::string line = platform::time_text(std::time(nullptr));
    line += " [";
    line += name_;
    line += "] ";
    line += message;
    line += "\r\n";
    shared_sink& shared = the_sink();
    std::lock_guard lock(shared.mutex);
    if (shared.sink) shared.sink(line);
    return static_cast<int>(line.size());
}
