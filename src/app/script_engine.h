#pragma once
// Runs button scripts: templates of plain text with Lua code blocks between
// "<%" and "%>". The plain text is copied, each block is replaced by what it
// printed. Scripts write with print() and nprint() and ask the user for
// values with dialog(t), which the owner form shows.

#include "script_form.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class script_session;

// How a script program ended: its exit code (0 when it ran to its end, the
// code it gave exit(), 1 when it failed) and, on failure, why.
struct script_outcome {
    int status = 0;
    std::string error;
};

// True when a code block of `script` calls one of the functions that talk
// to a session (send, sendline, expect, screen, sleep, connect,
// disconnect): such a template runs on a thread of its own against its
// tab, where it may wait for the peer without holding the window.
bool uses_session_api(const std::string& script);

class script_engine {
  public:
    // Runs `script` (LF line ends). On success stores the produced text in
    // `result` and returns 0; on failure leaves `result` alone, returns
    // non-zero and error_text() holds the interpreter's message. Each run
    // starts with fresh globals, shared by all blocks of that run.
    // With a `session`, the blocks may talk to it (send, expect, ...).
    int run_script(script_form& owner, const std::string& script, std::string& result,
                   script_session* session = nullptr);

    // Runs `code`, a Lua program, talking to `session` (null: none), with
    // `args` as its arg table (arg[0] its `name`). What it prints goes to
    // `print_sink` as it is printed.
    script_outcome run_program(script_form& owner, script_session* session, const std::string& code,
                               const std::string& name, const std::vector<std::string>& args,
                               const std::function<void(std::string_view)>& print_sink);

    const std::string& error_text() const { return error_text_; }

    // Stops the running script at its next instruction check; safe from
    // any thread and from the owner's script_busy. A new run clears it.
    void request_cancel() { cancel_.store(true); }

  private:
    std::string error_text_;
    std::atomic<bool> cancel_{false};
};
