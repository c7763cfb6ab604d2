// The functions a script talks to its session with. They run on the
// script's thread; every wait looks at the run's stop flag, so the stop
// from the user interface ends a script that waits for a prompt as well.
#include "script_run.h"
#include "script_session.h"

#include <algorithm>
#include <lua.hpp>
#include <optional>
#include <thread>

namespace {

// Lua raises its errors with a long jump, which runs no destructor: these
// functions raise only while no object of their own that owns memory is
// alive, keeping texts on Lua's stack instead.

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

// The text argument, and Enter after it for a line, as if typed.
int send_text(lua_State* state, bool line) {
    script_session& session = session_of(state);
    std::size_t length = 0;
    const char* text =
        line && lua_isnoneornil(state, 1) ? "" : luaL_checklstring(state, 1, &length);
    bool sent = false;
    {
        std::string bytes(text, length);
        if (line) bytes += '\r'; // as the terminal's Enter key sends it
        sent = session.send(std::move(bytes));
    }
    if (!sent) return luaL_error(state, "send: not connected");
    return 0;
}

int send(lua_State* state) {
    return send_text(state, false);
}

int sendline(lua_State* state) {
    return send_text(state, true);
}

clock_type::time_point deadline_after(lua_State* state, double seconds) {
    if (!(seconds >= 0) || seconds > longest_wait_seconds)
        luaL_error(state, "a time from 0 to %d seconds is needed", int(longest_wait_seconds));
    return clock_type::now() +
           std::chrono::duration_cast<clock_type::duration>(std::chrono::duration<double>(seconds));
}

// The patterns argument: a string, or a sequence of strings. Checked before
// anything is waited for; returns how many there are.
int pattern_count(lua_State* state) {
    if (lua_type(state, 1) != LUA_TTABLE) {
        luaL_checkstring(state, 1);
        return 1;
    }
    const lua_Integer count = luaL_len(state, 1);
    if (count < 1) luaL_argerror(state, 1, "no patterns");
    for (lua_Integer i = 1; i <= count; ++i) {
        const int type = lua_geti(state, 1, i);
        if (type != LUA_TSTRING && type != LUA_TNUMBER)
            luaL_error(state, "expect: pattern %d is not a string", int(i));
        lua_pop(state, 1);
    }
    return static_cast<int>(count);
}

// Runs string.find on the text at stack index `text` with pattern number
// `pattern`, leaving its results on the stack: nil, or start, end and the
// captures. Returns how many there are. The function is expect's upvalue,
// taken when the script started, so a script that reuses the name
// "string" does not break expect.
int find(lua_State* state, int text, int pattern) {
    const int top = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, text);
    if (lua_type(state, 1) == LUA_TTABLE)
        lua_geti(state, 1, pattern);
    else
        lua_pushvalue(state, 1);
    lua_call(state, 2, LUA_MULTRET);
    return lua_gettop(state) - top;
}

struct pattern_match {
    int pattern = 0;       // 1-based, as the script numbers its table
    lua_Integer start = 0; // 1-based, as string.find reports it
    lua_Integer end = 0;
};

// The earliest match of any pattern; on a tie the first pattern wins.
std::optional<pattern_match> find_first(lua_State* state, int patterns, int text) {
    std::optional<pattern_match> best;
    for (int i = 1; i <= patterns; ++i) {
        const int results = find(state, text, i);
        if (results >= 2) {
            const lua_Integer start = lua_tointeger(state, -results);
            if (!best || start < best->start)
                best = pattern_match{i, start, lua_tointeger(state, -results + 1)};
        }
        lua_pop(state, results);
    }
    return best;
}

struct unread_mark {
    std::size_t start = 0;
    std::size_t generation = 0;
    bool ended = false;
};

// Pushes the text not yet matched.
unread_mark push_unread(lua_State* state, expect_buffer& received) {
    const expect_buffer::view seen = received.unread();
    lua_pushlstring(state, seen.text.data(), seen.text.size());
    return {seen.start, seen.generation, seen.ended};
}

// expect(patterns [, seconds]): waits until one of the patterns matches the
// text received since the script started or the last match. Returns the
// pattern's number and its captures (the whole match when it has none),
// and forgets the text up to the end of the match. On time-out, or when the
// session ends first, returns nil and the text received meanwhile.
int expect(lua_State* state) {
    const int patterns = pattern_count(state);
    const auto deadline = deadline_after(state, luaL_optnumber(state, 2, default_expect_seconds));
    expect_buffer& received = session_of(state).received();
    constexpr int text = 3;
    for (;;) {
        check_stop(state);
        lua_settop(state, text - 1);
        const unread_mark seen = push_unread(state, received);
        if (const std::optional<pattern_match> match = find_first(state, patterns, text)) {
            received.consume_to(seen.start + static_cast<std::size_t>(match->end));
            const int results = find(state, text, match->pattern);
            lua_pushinteger(state, match->pattern);
            if (results > 2) {
                for (int i = text + 3; i <= text + results; ++i)
                    lua_pushvalue(state, i);
                return results - 1;
            }
            std::size_t length = 0;
            const char* all = lua_tolstring(state, text, &length);
            lua_pushlstring(state, all + match->start - 1,
                            static_cast<std::size_t>(match->end - match->start + 1));
            return 2;
        }
        if (seen.ended || clock_type::now() >= deadline) {
            lua_pushnil(state);
            lua_pushvalue(state, text);
            return 2;
        }
        received.wait_for_more(seen.generation, deadline, current_run(state).cancel);
    }
}

int screen(lua_State* state) {
    script_session& session = session_of(state);
    {
        const std::string rows = session.screen();
        lua_pushlstring(state, rows.data(), rows.size());
    }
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
    script_session& session = session_of(state);
    const int count = lua_gettop(state);
    luaL_Buffer line;
    luaL_buffinit(state, &line);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) luaL_addchar(&line, ' ');
        luaL_tolstring(state, i, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    session.log({text, length});
    return 0;
}

// connect{ssh = "user@host:port"} and likewise telnet, serial, echo or host:
// true, or nil and why it failed.
int connect(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    script_session& session = session_of(state);
    static constexpr const char* kinds[] = {"ssh", "telnet", "serial", "echo", "host"};
    const char* kind = nullptr;
    const char* text = nullptr; // stays on the stack while used
    for (const char* candidate : kinds) {
        if (lua_getfield(state, 1, candidate) == LUA_TNIL) {
            lua_pop(state, 1);
            continue;
        }
        if (kind) luaL_error(state, "connect: name only one of ssh, telnet, serial, echo, host");
        kind = candidate;
        text = luaL_checkstring(state, -1);
    }
    if (!kind) luaL_error(state, "connect: name one of ssh, telnet, serial, echo, host");
    bool connected = false;
    {
        const std::string error = session.connect(kind, text);
        connected = error.empty();
        if (!connected) lua_pushlstring(state, error.data(), error.size());
    }
    check_stop(state);
    if (connected) {
        lua_pushboolean(state, 1);
        return 1;
    }
    lua_pushnil(state);
    lua_insert(state, -2);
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
