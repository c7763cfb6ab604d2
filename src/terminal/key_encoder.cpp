// Key tables and the order in which a key press is looked up in them.

#include "key_encoder.h"

#include "send_queue.h"

#include <array>
#include <optional>

namespace {

struct cursor_row {
    terminal_key key;
    std::string_view vt52; // empty: VT52 mode sends what the cursor-key mode says
    std::string_view app;
    std::string_view normal;
};

// Arrows and Delete mean the same to every console type. ("\x1b" "A" is split
// because A is a hex digit.)
// clang-format off
constexpr std::array common_cursor_keys{
    cursor_row{terminal_key::up,         "\x1b" "A", "\x1bOA", "\x1b[A"},
    cursor_row{terminal_key::down,       "\x1b" "B", "\x1bOB", "\x1b[B"},
    cursor_row{terminal_key::right,      "\x1b" "C", "\x1bOC", "\x1b[C"},
    cursor_row{terminal_key::left,       "\x1b" "D", "\x1bOD", "\x1b[D"},
    cursor_row{terminal_key::delete_key, "",          "\x7f",   "\x7f"},
};

constexpr std::array xterm_cursor_keys{
    cursor_row{terminal_key::home,      "", "\x1bOH",  "\x1b[H"},
    cursor_row{terminal_key::end,       "", "\x1bOF",  "\x1b[F"},
    cursor_row{terminal_key::page_up,   "", "\x1b[5~", "\x1b[5~"},
    cursor_row{terminal_key::page_down, "", "\x1b[6~", "\x1b[6~"},
};

constexpr std::array linux_cursor_keys{
    cursor_row{terminal_key::home,      "", "\x1bO1~", "\x1b[1~"},
    cursor_row{terminal_key::end,       "", "\x1bO4~", "\x1b[4~"},
    cursor_row{terminal_key::page_up,   "", "\x1b[5~", "\x1b[5~"},
    cursor_row{terminal_key::page_down, "", "\x1b[6~", "\x1b[6~"},
};
// clang-format on

struct function_row {
    terminal_key key;
    std::string_view bytes;
};

constexpr std::array function_keys{
    function_row{terminal_key::f1, "\x1bOP"},    function_row{terminal_key::f2, "\x1bOQ"},
    function_row{terminal_key::f3, "\x1bOR"},    function_row{terminal_key::f4, "\x1bOS"},
    function_row{terminal_key::f5, "\x1b[15~"},  function_row{terminal_key::f6, "\x1b[17~"},
    function_row{terminal_key::f7, "\x1b[18~"},  function_row{terminal_key::f8, "\x1b[19~"},
    function_row{terminal_key::f9, "\x1b[20~"},  function_row{terminal_key::f10, "\x1b[21~"},
    function_row{terminal_key::f11, "\x1b[23~"}, function_row{terminal_key::f12, "\x1b[24~"},
};

// Named keys that type a character. The keypad types its own character in
// either keypad mode; hosts that switch the keypad to application mode still
// get digits. An empty Ctrl column leaves the combination to shortcuts.
struct typing_row {
    terminal_key key;
    std::string_view plain;
    std::string_view with_ctrl;
};

constexpr std::array typing_keys{
    typing_row{terminal_key::backspace, "\x08", "\x7f"},
    typing_row{terminal_key::tab, "\t", ""},
    typing_row{terminal_key::enter, "\r", "\n"},
    typing_row{terminal_key::keypad_enter, "\r", "\n"},
    typing_row{terminal_key::escape, "\x1b", ""},
    typing_row{terminal_key::keypad_0, "0", ""},
    typing_row{terminal_key::keypad_1, "1", ""},
    typing_row{terminal_key::keypad_2, "2", ""},
    typing_row{terminal_key::keypad_3, "3", ""},
    typing_row{terminal_key::keypad_4, "4", ""},
    typing_row{terminal_key::keypad_5, "5", ""},
    typing_row{terminal_key::keypad_6, "6", ""},
    typing_row{terminal_key::keypad_7, "7", ""},
    typing_row{terminal_key::keypad_8, "8", ""},
    typing_row{terminal_key::keypad_9, "9", ""},
    typing_row{terminal_key::keypad_decimal, ".", ""},
    typing_row{terminal_key::keypad_plus, "+", ""},
    typing_row{terminal_key::keypad_minus, "-", ""},
    typing_row{terminal_key::keypad_multiply, "*", ""},
    typing_row{terminal_key::keypad_divide, "/", ""},
};

struct control_row {
    char32_t key_char;
    char byte;
};

// Ctrl with a key other than a letter. Both characters of a key are listed
// because the key cap reports the shifted one while Shift is held.
constexpr std::array control_keys{
    control_row{U' ', '\x00'},  control_row{U'2', '\x00'}, control_row{U'@', '\x00'},
    control_row{U'6', '\x1e'},  control_row{U'^', '\x1e'}, control_row{U'`', '\x1e'},
    control_row{U'~', '\x1e'},  control_row{U'-', '\x1f'}, control_row{U'_', '\x1f'},
    control_row{U'/', '\x1f'},  control_row{U'?', '\x1f'}, control_row{U'[', '\x1b'},
    control_row{U'\\', '\x1c'}, control_row{U']', '\x1d'},
};

template <typename Table>
auto find_row(const Table& table, terminal_key key) -> const typename Table::value_type* {
    for (const auto& row : table)
        if (row.key == key) return &row;
    return nullptr;
}

std::optional<std::string> control_byte(char32_t key_char) {
    if (key_char >= U'a' && key_char <= U'z') key_char -= U'a' - U'A';
    if (key_char >= U'A' && key_char <= U'Z') return std::string(1, char(key_char - U'A' + 1));
    for (const auto& row : control_keys)
        if (row.key_char == key_char) return std::string(1, row.byte);
    return std::nullopt;
}

// The locale's narrow encoding, which is UTF-8 here; hosts of the default
// UTF-8 sessions read typed non-ASCII text as it comes.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

bool typable(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c <= 0x10FFFF &&
           !(c >= 0xD800 && c < 0xE000);
}

std::optional<std::string> key_bytes(const key_event& event, const terminal_modes& modes,
                                     std::string_view console_type) {
    if (event.key == terminal_key::character) {
        if (event.ctrl) return control_byte(event.key_char);
        if (!typable(event.text)) return std::nullopt;
        return utf8(event.text);
    }
    if (const auto* row = find_row(function_keys, event.key)) {
        if (event.ctrl) return std::nullopt;
        return std::string(row->bytes);
    }
    if (const auto* row = find_row(typing_keys, event.key)) {
        std::string_view bytes = event.ctrl ? row->with_ctrl : row->plain;
        if (bytes.empty()) return std::nullopt;
        return std::string(bytes);
    }
    auto bytes =
        cursor_key_sequence(event.key, modes.vt52_mode, modes.cursor_keys_app, console_type);
    if (bytes.empty()) return std::nullopt;
    return std::string(bytes);
}

bool is_enter(const key_event& event) {
    return !event.ctrl &&
           (event.key == terminal_key::enter || event.key == terminal_key::keypad_enter);
}

} // namespace

std::string_view cursor_key_sequence(terminal_key key, bool vt52, bool cursor_app,
                                     std::string_view console_type) {
    const cursor_row* row = find_row(common_cursor_keys, key);
    if (!row && console_type == "xterm") row = find_row(xterm_cursor_keys, key);
    if (!row && console_type == "linux") row = find_row(linux_cursor_keys, key);
    if (!row) return {};
    if (vt52 && !row->vt52.empty()) return row->vt52;
    return cursor_app ? row->app : row->normal;
}

key_action encode_key(const key_event& event, const terminal_modes& modes,
                      std::string_view console_type, bool connected) {
    // Alt combinations belong to the menus.
    if (event.alt) return {};
    auto bytes = key_bytes(event, modes, console_type);
    if (!bytes) return {};
    // Keys typed while disconnected would reach the host after a reconnect,
    // long after they meant anything, so they are dropped; Enter reconnects.
    if (!connected) return {is_enter(event) ? key_outcome::restart : key_outcome::dropped, {}};
    if (is_enter(event) && modes.newline_mode) *bytes += '\n';
    return {key_outcome::send, std::move(*bytes)};
}

key_outcome send_key(send_queue& queue, const key_event& event, const terminal_modes& modes,
                     std::string_view console_type, bool connected) {
    key_action action = encode_key(event, modes, console_type, connected);
    if (action.outcome == key_outcome::send) queue.push(std::move(action.bytes));
    return action.outcome;
}
