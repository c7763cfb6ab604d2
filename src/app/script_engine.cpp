#include "script_engine.h"

#include "script_run.h"

#include <cctype>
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
    script_run& run = current_run(state);
    run.output_text += end;
    if (run.print_sink) {
        run.print_sink(run.output_text);
        run.output_text.clear();
    }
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
    stop_script(state, "script stopped");
}

void keep_stopping(lua_State* state, lua_Debug*) {
    lua_pushstring(state, current_run(state).stopping);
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
    register_session_functions(state);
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

    // Runs `code` as one chunk named `name`, opening the interpreter
    // first when needed; the error message on failure.
    std::optional<std::string> run(const std::string& code, const std::string& name) {
        if (!state_ && !open()) return error_;
        lua_State* state = state_.get();
        int status = luaL_loadbuffer(state, code.data(), code.size(), name.c_str());
        if (status == LUA_OK) status = lua_pcall(state, 0, 0, 0);
        if (status == LUA_OK) return std::nullopt;
        std::string message = error_value(state);
        lua_pop(state, 1);
        return message;
    }

    // Sets the global table arg as the standalone interpreter does.
    bool set_args(const std::string& name, const std::vector<std::string>& args) {
        if (!state_ && !open()) return false;
        lua_State* state = state_.get();
        lua_createtable(state, static_cast<int>(args.size()), 1);
        lua_pushlstring(state, name.data(), name.size());
        lua_rawseti(state, -2, 0);
        for (std::size_t i = 0; i < args.size(); ++i) {
            lua_pushlstring(state, args[i].data(), args[i].size());
            lua_rawseti(state, -2, static_cast<lua_Integer>(i + 1));
        }
        lua_setglobal(state, "arg");
        return true;
    }

    const std::string& error() const { return error_; }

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

int stop_script(lua_State* state, const char* message) {
    current_run(state).stopping = message;
    lua_sethook(state, keep_stopping, LUA_MASKCOUNT, 1);
    lua_pushstring(state, message);
    return lua_error(state);
}

script_run& current_run(lua_State* state) {
    script_run* run = nullptr;
    std::memcpy(&run, lua_getextraspace(state), sizeof run);
    return *run;
}

// A name followed by "(", a string or a table, as Lua calls functions, and
// not part of a longer name or a field ("x.send(").
bool uses_session_api(const std::string& script) {
    static constexpr std::string_view names[] = {"send",  "sendline", "expect",    "screen",
                                                 "sleep", "connect",  "disconnect"};
    const auto is_name_char = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    for (std::size_t open = script.find(block_open); open != std::string::npos;
         open = script.find(block_open, open + block_open.size())) {
        const std::size_t close = script.find(block_close, open + block_open.size());
        if (close == std::string::npos) return false;
        const std::string_view code(script.data() + open + block_open.size(),
                                    close - open - block_open.size());
        for (std::string_view name : names) {
            for (std::size_t at = code.find(name); at != std::string_view::npos;
                 at = code.find(name, at + 1)) {
                if (at > 0 &&
                    (is_name_char(code[at - 1]) || code[at - 1] == '.' || code[at - 1] == ':'))
                    continue;
                std::size_t next = at + name.size();
                while (next < code.size() && (code[next] == ' ' || code[next] == '\t'))
                    ++next;
                if (next < code.size() &&
                    std::string_view("(\"'{[").find(code[next]) != std::string_view::npos)
                    return true;
            }
        }
    }
    return false;
}

int script_engine::run_script(script_form& owner, const std::string& script, std::string& result,
                              script_session* session) {
    cancel_.store(false);
    script_run run{owner, cancel_};
    run.session = session;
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
        run.output_text.clear();
        std::optional<std::string> error = interpreter.run(code, code);
        produced += run.output_text;
        // exit(0) ends the template there, with what it produced so far.
        if (run.exit_code) {
            if (*run.exit_code == 0) break;
            error = "exit " + std::to_string(*run.exit_code);
        }
        if (error) {
            error_text_ = std::move(*error);
            return 1;
        }
    }
    if (!run.exit_code) produced.append(script, scan, std::string::npos);
    result = std::move(produced);
    return 0;
}

script_outcome script_engine::run_program(script_form& owner, script_session* session,
                                          const std::string& code, const std::string& name,
                                          const std::vector<std::string>& args,
                                          const std::function<void(std::string_view)>& print_sink) {
    cancel_.store(false);
    script_run run{owner, cancel_};
    run.session = session;
    run.print_sink = print_sink;
    run_state interpreter(run);
    if (!interpreter.set_args(name, args)) return {1, interpreter.error()};
    // The chunk name "@file" makes messages read "file:line: ...".
    std::optional<std::string> error = interpreter.run(code, "@" + name);
    if (run.exit_code) return {*run.exit_code, {}};
    if (error) return {1, std::move(*error)};
    return {};
}
