#pragma once
// Base of the Tiny Servers: one worker thread per running server, a stop
// that returns within about a second, and the leveled log whose lines go to
// one sink shared by all servers (the tracer pane in the program).

#include "start_failure.h"

#include <atomic>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

enum log_level : int {
    level_debug = 0,
    level_information = 1,
    level_error = 2,
    level_disabled = 3
};

// The stored form of a level: "DEBUG", "INFORMATION", "ERROR", "DISABLED".
const char* log_level_text(int level);
// "DEBUG" → 0, "INFORMATION" → 1, "ERROR" → 2, anything else → 3.
int log_level_from_text(std::string_view text);

// Receives every complete log line (CR LF included); called from worker threads.
using log_sink = std::function<void(std::string_view line)>;

class server {
  public:
    // Workers wait on their sockets at most this long between looks at the run flag.
    static constexpr long long wait_limit_us = 500000;
    // The longest message of a log line, in bytes.
    static constexpr std::size_t max_message = 511;

    explicit server(std::string name);
    virtual ~server(); // derived classes stop themselves first
    server(const server&) = delete;
    server& operator=(const server&) = delete;

    // Replaces the sink of all servers; an empty one drops the lines.
    static void set_log_sink(log_sink sink);

    bool is_running() const { return running_; }
    const std::string& name() const { return name_; }
    int log_level() const { return log_level_; }
    void set_log_level(int level) { log_level_ = level; }

    // Stops the worker; true. The worker ends within about a second.
    virtual bool stop();

    // Why the last start failed; empty after a start that worked.
    const start_failure& start_error() const { return start_error_; }

    // Writes "yyyy-mm-dd hh:mm:ss [name] message" CR LF when `level` reaches
    // the server's level. The message is `format` with `args` put in, cut at
    // max_message bytes, so a client's long request cannot flood the log; a
    // format that does not fit its arguments does not compile.
    // The characters written, 0 when filtered, -1 for an empty message.
    template <class... Args>
    int log(int level, fmt::format_string<Args...> format, Args&&... args) {
        if (level < log_level_) return 0;
        return write_line(format, fmt::make_format_args(args...));
    }

  protected:
    // Begins the worker; true when it runs (or already ran).
    bool start_worker();
    // Notes why the start fails and logs it; false, for the start to return.
    bool fail_start(start_failure failure);
    void clear_start_error() { start_error_ = {}; }
    // The worker's body: loops while is_running().
    virtual void run() = 0;

  private:
    int write_line(fmt::string_view format, fmt::format_args args);

    std::string name_;
    std::atomic<int> log_level_{level_debug};
    std::atomic<bool> running_{false};
    std::thread thread_;
    start_failure start_error_;
};
