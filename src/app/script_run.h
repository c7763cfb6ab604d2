#pragma once
// The state one run of a template shares with the functions it gives to
// Lua. The interpreter carries a pointer to it in its extra space, so the
// C functions Lua calls can find it without globals.

#include "script_form.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class script_session;

struct lua_State;

struct script_run {
    script_run(script_form& owner, const std::atomic<bool>& cancel)
        : owner(owner), cancel(cancel) {}

    script_form& owner;
    const std::atomic<bool>& cancel;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string output_text; // what the current block has printed
    // What send, expect and the other session functions act on; null when
    // the script runs without a session (they then raise an error).
    script_session* session = nullptr;
    // Where print writes instead of output_text: a program's standard output.
    std::function<void(std::string_view)> print_sink;
    std::optional<int> exit_code;   // set by exit(code)
    const char* stopping = nullptr; // the error every instruction raises once the script is stopped
};

script_run& current_run(lua_State* state);

// Installs the Lua function dialog(t).
void register_dialog(lua_State* state);
// Installs send, sendline, expect, screen, sleep, log, connect, disconnect
// and exit (which os.exit becomes as well).
void register_session_functions(lua_State* state);
// From now on every instruction raises `message`, so a script that catches
// the error with pcall is stopped again at once.
int stop_script(lua_State* state, const char* message);
