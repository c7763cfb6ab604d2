#pragma once
// The state one run of a template shares with the functions it gives to
// Lua. The interpreter carries a pointer to it in its extra space, so the
// C functions Lua calls can find it without globals.

#include "script_form.h"

#include <atomic>
#include <chrono>
#include <string>

struct lua_State;

struct script_run {
    script_form& owner;
    const std::atomic<bool>& cancel;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string output_text; // what the current block has printed
};

script_run& current_run(lua_State* state);

// Installs the Lua function dialog(t).
void register_dialog(lua_State* state);
