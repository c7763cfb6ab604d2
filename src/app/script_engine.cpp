#include "script_engine.h"

#include "script_run.h"

#include <cstring>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// Instructions between two looks at the cancel flag: often enough to stop
// within milliseconds, rare enough to cost nothing measurable.
constexpr int check_interval = 10000;

constexpr std::string_view block_open = "<%";
constexpr std::string_view block_close = "%>";

struct state_closer {
    void operator()(lua_State* state) const { lua_close(state); }
};
using lua_state_ptr = std::unique_ptr<lua_State, state_closer>;

// Converts each argument with the script's tostring and appends them to the
// block's output; shared by print (TAB between, LF after) and nprint.
int write_values(lua_State* state, const char* separator, const char* end) {
    int count = lua_gettop(state);
    lua_getglobal(state, "tostring");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(state, -1);
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        std::size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        if (text == nullptr) return luaL_error(state, "'tostring' must return a string to 'print'");
        std::string& output = current_run(state).output_text;
        if (i > 1) output += separator;
        output.append(text, length);
        lua_pop(state, 1);
    }
    current_run(state).output_text += end;
    return 0;
}

int print(lua_State* state) {
    return write_values(state, "\t", "\n");
}
int nprint(lua_State* state) {
    return write_values(state, "", "");
}

void check_cancel(lua_State* state, lua_Debug*) {
    script_run& run = current_run(state);
    bool stop = false;
    try {
        run.owner.script_busy(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - run.started));
    } catch (...) {
        stop = true; // an owner that fails can no longer watch the script
    }
    if (!stop && !run.cancel.load()) return;
    // From now on every instruction raises, so a script that catches the
    // error with pcall is stopped again at its next instruction.
    lua_sethook(state, check_cancel, LUA_MASKCOUNT, 1);
    lua_pushliteral(state, "script stopped");
    lua_error(state);
}

// Runs protected, so running out of memory here is an error, not a panic.
int open_libraries(lua_State* state) {
    const luaL_Reg libraries[] = {
        {LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package},
        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
        {LUA_OSLIBNAME, luaopen_os},        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
        {LUA_DBLIBNAME, luaopen_debug},
    };
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    lua_register(state, "print", print);
    lua_register(state, "nprint", nprint);
    register_dialog(state);
    return 0;
}

// The error value as text: strings and numbers as such, anything else empty.
std::string error_value(lua_State* state) {
    int type = lua_type(state, -1);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    return std::string(text, length);
}

// The interpreter for one run: made at the first block, closed at the end.
class run_state {
  public:
    explicit run_state(script_run& run) : run_(run) {}

    // Runs one block; its printed text is added to `produced`. On failure
    // returns the error message.
    std::optional<std::string> run_block(const std::string& code, std::string& produced) {
        if (!state_ && !open()) return error_;
        lua_State* state = state_.get();
        run_.output_text.clear();
        int status = luaL_loadbuffer(state, code.data(), code.size(), code.c_str());
        if (status == LUA_OK) status = lua_pcall(state, 0, 0, 0);
        if (status != LUA_OK) {
            std::string message = error_value(state);
            lua_pop(state, 1);
            return message;
        }
        produced += run_.output_text;
        return std::nullopt;
    }

  private:
    bool open() {
        state_.reset(luaL_newstate());
        if (!state_) {
            error_ = "not enough memory";
            return false;
        }
        lua_State* state = state_.get();
        std::memcpy(lua_getextraspace(state), &run_pointer_, sizeof run_pointer_);
        lua_pushcfunction(state, open_libraries);
        if (lua_pcall(state, 0, 0, 0) != LUA_OK) {
            error_ = error_value(state);
            state_.reset();
            return false;
        }
        lua_sethook(state, check_cancel, LUA_MASKCOUNT, check_interval);
        return true;
    }

    script_run& run_;
    script_run* run_pointer_ = &run_;
    lua_state_ptr state_;
    std::string error_;
};

} // namespace

script_run& current_run(lua_State* state) {
    script_run* run = nullptr;
    std::memcpy(&run, lua_getextraspace(state), sizeof run);
    return *run;
}

int script_engine::run_script(script_form& owner, const std::string& script, std::string& result) {
    cancel_.store(false);
    script_run run{owner, cancel_, std::chrono::steady_clock::now(), {}};
    run_state interpreter(run);
    std::string produced;
    std::size_t scan = 0;
    for (;;) {
        std::size_t open = script.find(block_open, scan);
        if (open == std::string::npos) break;
        std::size_t close = script.find(block_close, open + block_open.size());
        if (close == std::string::npos) break;
        produced.append(script, scan, open - scan);
        std::size_t code_start = open + block_open.size();
        std::string code = script.substr(code_start, close - code_start);
        scan = close + block_close.size();
        if (std::optional<std::string> error = interpreter.run_block(code, produced)) {
            error_text_ = std::move(*error);
            return 1;
        }
    }
    produced.append(script, scan, std::string::npos);
    result = std::move(produced);
    return 0;
}
