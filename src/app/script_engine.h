#pragma once
// Runs button scripts: templates of plain text with Lua code blocks between
// "<%" and "%>". The plain text is copied, each block is replaced by what it
// printed. Scripts write with print() and nprint() and ask the user for
// values with dialog(t), which the owner form shows.

#include "script_form.h"

#include <atomic>
#include <string>

class script_engine {
  public:
    // Runs `script` (LF line ends). On success stores the produced text in
    // `result` and returns 0; on failure leaves `result` alone, returns
    // non-zero and error_text() holds the interpreter's message. Each run
    // starts with fresh globals, shared by all blocks of that run.
    int run_script(script_form& owner, const std::string& script, std::string& result);

    const std::string& error_text() const { return error_text_; }

    // Stops the running script at its next instruction check; safe from
    // any thread and from the owner's script_busy. A new run clears it.
    void request_cancel() { cancel_.store(true); }

  private:
    std::string error_text_;
    std::atomic<bool> cancel_{false};
};
