// The functions a script talks to its session with. They run on the
// script's thread; every wait looks at the run's stop flag, so the stop
// from the user interface ends a script that waits for a prompt as well.
#include "script_run.h"
#include "script_session.h"

#include <algorithm>
#include <lua.hpp>
#include <optional>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

// How long expect waits when the script names no time.
constexpr double default_expect_seconds = 10;
// A wait longer than a day is taken for a mistake in the units.
constexpr double longest_wait_seconds = 24 * 3600;

script_session& session_of(lua_State* state) {
    script_session* session = current_run(state).session;
    if (!session) luaL_error(state, "no session: this script runs without a terminal");
    return *session;
}

void check_stop(lua_State* state) {
    if (current_run(state).cancel.load()) stop_script(state, "script stopped");
}

std::string text_argument(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return std::string(text, length);
}

void send_text(lua_State* state, std::string text) {
    if (!session_of(state).send(std::move(text))) luaL_error(state, "send: not connected");
}

int send(lua_State* state) {
    send_text(state, text_argument(state, 1));
    return 0;
}

// Enter as the terminal's Enter key sends it.
int sendline(lua_State* state) {
    send_text(state, (lua_isnoneornil(state, 1) ? std::string() : text_argument(state, 1)) + "\r");
    return 0;
}

clock_type::time_point deadline_after(lua_State* state, double seconds) {
    if (!(seconds >= 0) || seconds > longest_wait_seconds)
        luaL_error(state, "a time from 0 to %d seconds is needed", int(longest_wait_seconds));
    return clock_type::now() +
           std::chrono::duration_cast<clock_type::duration>(std::chrono::duration<double>(seconds));
}

// Runs string.find(text, pattern), leaving its results on the stack:
// nil, or start, end and the captures. Returns how many there are. The
// function is expect's upvalue, taken when the script started, so a script
// that reuses the name "string" does not break expect.
int find(lua_State* state, const std::string& text, const std::string& pattern) {
    const int top = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushlstring(state, text.data(), text.size());
    lua_pushlstring(state, pattern.data(), pattern.size());
    lua_call(state, 2, LUA_MULTRET);
    return lua_gettop(state) - top;
}

struct pattern_match {
    std::size_t pattern = 0; // index into the patterns
    lua_Integer start = 0;   // 1-based, as string.find reports it
    lua_Integer end = 0;
};

// The earliest match of any pattern; on a tie the first pattern wins.
std::optional<pattern_match> find_first(lua_State* state, const std::vector<std::string>& patterns,
                                        const std::string& text) {
    std::optional<pattern_match> best;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const int results = find(state, text, patterns[i]);
        if (results >= 2) {
            const lua_Integer start = lua_tointeger(state, -results);
            if (!best || start < best->start)
                best = pattern_match{i, start, lua_tointeger(state, -results + 1)};
        }
        lua_pop(state, results);
    }
    return best;
}

std::vector<std::string> patterns_argument(lua_State* state) {
    std::vector<std::string> patterns;
    if (lua_type(state, 1) == LUA_TTABLE) {
        const lua_Integer count = luaL_len(state, 1);
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_geti(state, 1, i);
            if (lua_type(state, -1) != LUA_TSTRING && lua_type(state, -1) != LUA_TNUMBER)
                luaL_error(state, "expect: pattern %d is not a string", int(i));
            patterns.push_back(lua_tostring(state, -1));
            lua_pop(state, 1);
        }
        if (patterns.empty()) luaL_argerror(state, 1, "no patterns");
    } else {
        patterns.push_back(text_argument(state, 1));
    }
    return patterns;
}

// expect(patterns [, seconds]): waits until one of the patterns matches the
// text received since the last match. Returns the pattern's number and its
// captures (the whole match when it has none), and forgets the text up to
// the end of the match. On time-out, or when the session ends first,
// returns nil and the text received meanwhile.
int expect(lua_State* state) {
    const std::vector<std::string> patterns = patterns_argument(state);
    const auto deadline = deadline_after(state, luaL_optnumber(state, 2, default_expect_seconds));
    lua_settop(state, 0);
    expect_buffer& received = session_of(state).received();
    for (;;) {
        check_stop(state);
        const expect_buffer::view seen = received.unread();
        if (const std::optional<pattern_match> match = find_first(state, patterns, seen.text)) {
            received.consume_to(seen.start + static_cast<std::size_t>(match->end));
            const int results = find(state, seen.text, patterns[match->pattern]);
            lua_pushinteger(state, static_cast<lua_Integer>(match->pattern + 1));
            if (results == 2) {
                lua_pushlstring(state, seen.text.data() + match->start - 1,
                                static_cast<std::size_t>(match->end - match->start + 1));
                return 2;
            }
            for (int i = 3; i <= results; ++i)
                lua_pushvalue(state, i);
            return results - 1;
        }
        if (seen.ended || clock_type::now() >= deadline) {
            lua_pushnil(state);
            lua_pushlstring(state, seen.text.data(), seen.text.size());
            return 2;
        }
        received.wait_for_more(seen.generation, deadline, current_run(state).cancel);
    }
}

int screen(lua_State* state) {
    const std::string rows = session_of(state).screen();
    lua_pushlstring(state, rows.data(), rows.size());
    return 1;
}

int sleep(lua_State* state) {
    const lua_Number ms = luaL_checknumber(state, 1);
    const auto deadline = deadline_after(state, ms / 1000);
    for (auto now = clock_type::now(); now < deadline; now = clock_type::now()) {
        check_stop(state);
        std::this_thread::sleep_for(
            std::min<clock_type::duration>(deadline - now, std::chrono::milliseconds(20)));
    }
    check_stop(state);
    return 0;
}

// log(...): the arguments as tostring gives them, separated by spaces.
int log(lua_State* state) {
    std::string line;
    for (int i = 1, count = lua_gettop(state); i <= count; ++i) {
        std::size_t length = 0;
        const char* text = luaL_tolstring(state, i, &length);
        if (i > 1) line += ' ';
        line.append(text, length);
        lua_pop(state, 1);
    }
    session_of(state).log(line);
    return 0;
}

// connect{ssh = "user@host:port"} and likewise telnet, serial, echo or host:
// true, or nil and why it failed.
int connect(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    static constexpr const char* kinds[] = {"ssh", "telnet", "serial", "echo", "host"};
    const char* kind = nullptr;
    std::string text;
    for (const char* candidate : kinds) {
        lua_getfield(state, 1, candidate);
        if (!lua_isnil(state, -1)) {
            if (kind)
                luaL_error(state, "connect: name only one of ssh, telnet, serial, echo, host");
            kind = candidate;
            text = luaL_checkstring(state, -1);
        }
        lua_pop(state, 1);
    }
    if (!kind) luaL_error(state, "connect: name one of ssh, telnet, serial, echo, host");
    const std::string error = session_of(state).connect(kind, text);
    check_stop(state);
    if (error.empty()) {
        lua_pushboolean(state, 1);
        return 1;
    }
    lua_pushnil(state);
    lua_pushlstring(state, error.data(), error.size());
    return 2;
}

int disconnect(lua_State* state) {
    session_of(state).disconnect();
    return 0;
}

// exit([code]): ends the script with `code` (true 0, false 1, default 0).
int exit(lua_State* state) {
    int code = 0;
    if (lua_isboolean(state, 1))
        code = lua_toboolean(state, 1) ? 0 : 1;
    else
        code = static_cast<int>(luaL_optinteger(state, 1, 0));
    current_run(state).exit_code = code;
    return stop_script(state, "exit");
}

} // namespace

void register_session_functions(lua_State* state) {
    const luaL_Reg functions[] = {
        {"send", send}, {"sendline", sendline}, {"screen", screen},         {"sleep", sleep},
        {"log", log},   {"connect", connect},   {"disconnect", disconnect}, {"exit", exit},
    };
    for (const luaL_Reg& function : functions)
        lua_register(state, function.name, function.func);
    lua_getglobal(state, LUA_STRLIBNAME);
    lua_getfield(state, -1, "find");
    lua_pushcclosure(state, expect, 1);
    lua_setglobal(state, "expect");
    lua_pop(state, 1);
    // os.exit would end the whole program, the window with its other tabs.
    lua_getglobal(state, LUA_OSLIBNAME);
    lua_pushcfunction(state, exit);
    lua_setfield(state, -2, "exit");
    lua_pop(state, 1);
}
