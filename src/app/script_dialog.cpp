// dialog(t): reads the table a script hands over into a form request, asks
// the owner, and on OK sets one global per field.
//
// Lua raises errors with longjmp, which skips C++ destructors. So every call
// that can raise a script-visible error happens while no C++ object is
// alive, and the part that builds the request reads the table with raw
// access only (no metamethods run there).

#include "script_run.h"

#include <climits>
#include <lua.hpp>
#include <optional>

namespace {

// The value at `index` as text when it is a string or a number.
std::optional<std::string> text_at(lua_State* state, int index, bool numbers_too) {
    int type = lua_type(state, index);
    if (type != LUA_TSTRING && !(numbers_too && type == LUA_TNUMBER)) return std::nullopt;
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return std::string(text, length);
}

// Pushes t[key] without metamethods and reads it as text.
std::optional<std::string> raw_text(lua_State* state, int table, const char* key,
                                    bool numbers_too) {
    lua_pushstring(state, key);
    lua_rawget(state, table);
    std::optional<std::string> text = text_at(state, -1, numbers_too);
    lua_pop(state, 1);
    return text;
}

std::optional<dialog_item_type> type_named(const std::string& name) {
    if (name == "edit") return dialog_item_type::edit;
    if (name == "dropdown") return dialog_item_type::dropdown;
    if (name == "droplist") return dialog_item_type::droplist;
    return std::nullopt;
}

std::vector<std::string> raw_options(lua_State* state, int item) {
    std::vector<std::string> options;
    lua_pushstring(state, "options");
    lua_rawget(state, item);
    if (lua_type(state, -1) == LUA_TTABLE) {
        int list = lua_gettop(state);
        auto count = static_cast<lua_Integer>(lua_rawlen(state, list));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(state, list, i);
            if (std::optional<std::string> option = text_at(state, -1, true))
                options.push_back(std::move(*option));
            lua_pop(state, 1);
        }
    }
    lua_pop(state, 1);
    return options;
}

// The item at the top of the stack, or nothing when it is not a valid entry.
std::optional<dialog_item> raw_item(lua_State* state) {
    int item = lua_gettop(state);
    if (lua_type(state, item) != LUA_TTABLE) return std::nullopt;
    std::optional<std::string> id = raw_text(state, item, "id", true);
    std::optional<std::string> type_name = raw_text(state, item, "type", false);
    if (!id || !type_name) return std::nullopt;
    std::optional<dialog_item_type> type = type_named(*type_name);
    if (!type) return std::nullopt;

    dialog_item result;
    result.id = std::move(*id);
    result.type = *type;
    result.label = raw_text(state, item, "label", false).value_or("");
    result.default_value = raw_text(state, item, "default", false).value_or("");
    result.options = raw_options(state, item);
    lua_pushstring(state, "require");
    lua_rawget(state, item);
    result.require = lua_toboolean(state, -1) != 0;
    lua_pop(state, 1);
    return result;
}

bool ask_owner(script_form& owner, const dialog_request& request,
               std::vector<std::string>& values) {
    // An exception must not cross the interpreter's C frames: a form that
    // fails counts as cancelled.
    try {
        return owner.ask(request, values) && values.size() == request.items.size();
    } catch (...) {
        return false;
    }
}

// Builds the request from the title at `title` and the `count` entries of
// the list at `items`, asks the owner and, on OK, leaves one id and value
// pair per item on the stack. Returns the number of pairs, or -1 on Cancel.
int ask_form(lua_State* state, int title, int items, lua_Integer count) {
    dialog_request request;
    request.title = text_at(state, title, true).value_or("");
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(state, items, i);
        if (std::optional<dialog_item> item = raw_item(state))
            request.items.push_back(std::move(*item));
        lua_pop(state, 1);
    }
    std::vector<std::string> values;
    if (!ask_owner(current_run(state).owner, request, values)) return -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& id = request.items[i].id;
        std::string value = trim_white_space(values[i]);
        lua_pushlstring(state, id.data(), id.size());
        lua_pushlstring(state, value.data(), value.size());
    }
    return static_cast<int>(values.size());
}

int dialog(lua_State* state) {
    if (lua_gettop(state) != 1)
        return luaL_error(state, "dialog function require one table parameter!");
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_getfield(state, 1, "title");
    lua_getfield(state, 1, "items");
    lua_Integer count = luaL_len(state, 3);
    if (count > INT_MAX / 4) return luaL_error(state, "too many dialog items");
    // Room for the id and value pairs and for reading the entries.
    luaL_checkstack(state, 2 * static_cast<int>(count > 0 ? count : 0) + 8,
                    "too many dialog items");

    int base = lua_gettop(state);
    int pairs = ask_form(state, 2, 3, count);
    if (pairs < 0) {
        lua_pushboolean(state, 0);
        return 1;
    }
    lua_pushglobaltable(state);
    int globals = lua_gettop(state);
    for (int i = 0; i < pairs; ++i) {
        lua_pushvalue(state, base + 1 + 2 * i);
        lua_pushvalue(state, base + 2 + 2 * i);
        lua_settable(state, globals);
    }
    lua_pushboolean(state, 1);
    return 1;
}

} // namespace

void register_dialog(lua_State* state) {
    lua_register(state, "dialog", dialog);
}
