// Key tables and the order in which a key press is looked up in them.

#include "key_encoder.h"

#include "send_queue.h"

#include <array>
#include <optional>

namespace {

using enum terminal_key;

struct cursor_row {
    terminal_key key;
    std::string_view vt52; // empty: VT52 mode sends what the cursor-key mode says
    std::string_view app;
    std::string_view normal;
};

// The arrows mean the same to every console type. ("\x1b" "A" is split
// because A is a hex digit.)
// clang-format off
constexpr std::array arrow_keys{
    cursor_row{up,    "\x1b" "A", "\x1bOA", "\x1b[A"},
    cursor_row{down,  "\x1b" "B", "\x1bOB", "\x1b[B"},
    cursor_row{right, "\x1b" "C", "\x1bOC", "\x1b[C"},
    cursor_row{left,  "\x1b" "D", "\x1bOD", "\x1b[D"},
};

constexpr std::array xterm_cursor_keys{
    cursor_row{home,      "", "\x1bOH",  "\x1b[H"},
    cursor_row{end,       "", "\x1bOF",  "\x1b[F"},
    cursor_row{page_up,   "", "\x1b[5~", "\x1b[5~"},
    cursor_row{page_down, "", "\x1b[6~", "\x1b[6~"},
};

constexpr std::array linux_cursor_keys{
    cursor_row{home,      "", "\x1bO1~", "\x1b[1~"},
    cursor_row{end,       "", "\x1bO4~", "\x1b[4~"},
    cursor_row{page_up,   "", "\x1b[5~", "\x1b[5~"},
    cursor_row{page_down, "", "\x1b[6~", "\x1b[6~"},
};
// clang-format on

// How xterm writes a cursor, editing or function key that carries
// modifiers: CSI number ; 1 + modifier bits, then the final byte of the
// key (the arrows and Home/End as CSI 1 ; m A, the others as CSI n ; m ~).
struct modifiable_row {
    terminal_key key;
    int number;
    char final_byte;
};

// clang-format off
constexpr std::array modifiable_keys{
    modifiable_row{up, 1, 'A'},      modifiable_row{down, 1, 'B'},
    modifiable_row{right, 1, 'C'},   modifiable_row{left, 1, 'D'},
    modifiable_row{home, 1, 'H'},    modifiable_row{end, 1, 'F'},
    modifiable_row{insert, 2, '~'},  modifiable_row{delete_key, 3, '~'},
    modifiable_row{page_up, 5, '~'}, modifiable_row{page_down, 6, '~'},
    modifiable_row{f1, 1, 'P'},      modifiable_row{f2, 1, 'Q'},
    modifiable_row{f3, 1, 'R'},      modifiable_row{f4, 1, 'S'},
    modifiable_row{f5, 15, '~'},     modifiable_row{f6, 17, '~'},
    modifiable_row{f7, 18, '~'},     modifiable_row{f8, 19, '~'},
    modifiable_row{f9, 20, '~'},     modifiable_row{f10, 21, '~'},
    modifiable_row{f11, 23, '~'},    modifiable_row{f12, 24, '~'},
};
// clang-format on

// Named keys that type a character. An empty Ctrl column leaves the
// combination to shortcuts. `app` is what the keypad sends in application
// keypad mode after SS3 (empty: the key is not on the keypad).
struct typing_row {
    terminal_key key;
    std::string_view plain;
    std::string_view with_ctrl;
    char app = 0;
};

constexpr std::array typing_keys{
    typing_row{tab, "\t", ""},
    typing_row{enter, "\r", "\n"},
    typing_row{keypad_enter, "\r", "\n", 'M'},
    typing_row{escape, "\x1b", ""},
    typing_row{keypad_0, "0", "", 'p'},
    typing_row{keypad_1, "1", "", 'q'},
    typing_row{keypad_2, "2", "", 'r'},
    typing_row{keypad_3, "3", "", 's'},
    typing_row{keypad_4, "4", "", 't'},
    typing_row{keypad_5, "5", "", 'u'},
    typing_row{keypad_6, "6", "", 'v'},
    typing_row{keypad_7, "7", "", 'w'},
    typing_row{keypad_8, "8", "", 'x'},
    typing_row{keypad_9, "9", "", 'y'},
    typing_row{keypad_decimal, ".", "", 'n'},
    typing_row{keypad_plus, "+", "", 'k'},
    typing_row{keypad_minus, "-", "", 'm'},
    typing_row{keypad_multiply, "*", "", 'j'},
    typing_row{keypad_divide, "/", "", 'o'},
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

std::optional<std::string> bytes_of(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    return std::string(bytes);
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

// "xterm-256color" is xterm with more colours; its keys are xterm's.
bool is_xterm(std::string_view console_type) {
    return console_type.starts_with("xterm");
}

// The unmodified bytes of an arrow, Home, End or Page key; empty when the
// console type has no such key.
std::string_view cursor_key_sequence(terminal_key key, const terminal_modes& modes,
                                     std::string_view console_type) {
    const cursor_row* row = find_row(arrow_keys, key);
    if (!row && is_xterm(console_type)) row = find_row(xterm_cursor_keys, key);
    if (!row && console_type == "linux") row = find_row(linux_cursor_keys, key);
    if (!row) return {};
    if (modes.vt52_mode && !row->vt52.empty()) return row->vt52;
    return modes.cursor_keys_app ? row->app : row->normal;
}

std::optional<std::string> character_bytes(const key_event& event) {
    if (event.ctrl) return control_byte(event.key_char);
    if (!typable(event.text)) return std::nullopt;
    return utf8(event.text);
}

// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4.
int modifier_parameter(const key_event& event) {
    return 1 + (event.shift ? 1 : 0) + (event.alt ? 2 : 0) + (event.ctrl ? 4 : 0);
}

std::optional<std::string> modifiable_bytes(const modifiable_row& row, const key_event& event,
                                            const terminal_modes& modes,
                                            std::string_view console_type) {
    const int modifiers = modifier_parameter(event);
    // Only xterm reads modifiers; the other console types get the plain key.
    if (modifiers > 1 && !modes.vt52_mode && is_xterm(console_type))
        return "\x1b[" + std::to_string(row.number) + ';' + std::to_string(modifiers) +
               row.final_byte;
    if (row.key >= f1 && row.key <= f4)
        return std::string(modes.vt52_mode ? "\x1b" : "\x1bO") + row.final_byte;
    if (row.final_byte == '~' && row.key != page_up && row.key != page_down)
        return "\x1b[" + std::to_string(row.number) + '~';
    return bytes_of(cursor_key_sequence(row.key, modes, console_type));
}

std::optional<std::string> typing_bytes(const typing_row& row, const key_event& event,
                                        const terminal_modes& modes) {
    if (event.ctrl) return bytes_of(row.with_ctrl);
    if (row.key == tab && event.shift) return "\x1b[Z";
    if (row.app && modes.keypad_app)
        return std::string(modes.vt52_mode ? "\x1b?" : "\x1bO") + row.app;
    return std::string(row.plain);
}

std::optional<std::string> xterm_key_bytes(const key_event& event, const terminal_modes& modes,
                                           std::string_view console_type) {
    // Shift with Page Up/Down scrolls the view and Shift+Insert pastes, as
    // in xterm; the window does both.
    const bool shift_only = event.shift && !event.ctrl && !event.alt;
    if (shift_only && (event.key == page_up || event.key == page_down || event.key == insert))
        return std::nullopt;
    if (const auto* row = find_row(modifiable_keys, event.key))
        return modifiable_bytes(*row, event, modes, console_type);
    std::optional<std::string> bytes;
    if (event.key == character)
        bytes = character_bytes(event);
    else if (event.key == backspace) // Ctrl turns it round, as xterm's backarrow key does
        bytes = event.ctrl ? "\x08" : "\x7f";
    else if (const auto* row = find_row(typing_keys, event.key))
        bytes = typing_bytes(*row, event, modes);
    if (bytes && event.alt) bytes->insert(0, 1, '\x1b');
    return bytes;
}

// The older table: Backspace ^H, Delete ^?, no Insert, modifiers ignored
// on named keys, Ctrl with a function key left to shortcuts.
std::optional<std::string> compatible_key_bytes(const key_event& event, const terminal_modes& modes,
                                                std::string_view console_type) {
    std::optional<std::string> bytes;
    if (event.key == character) {
        bytes = character_bytes(event);
    } else if (event.key >= f1 && event.key <= f12) {
        if (event.ctrl) return std::nullopt;
        bytes =
            modifiable_bytes(*find_row(modifiable_keys, event.key), key_event{}, {}, console_type);
    } else if (event.key == backspace) {
        bytes = event.ctrl ? "\x7f" : "\x08";
    } else if (event.key == delete_key) {
        bytes = "\x7f";
    } else if (const auto* row = find_row(typing_keys, event.key)) {
        bytes = bytes_of(event.ctrl ? row->with_ctrl : row->plain);
    } else {
        bytes = bytes_of(cursor_key_sequence(event.key, modes, console_type));
    }
    if (bytes && event.alt) bytes->insert(0, 1, '\x1b');
    return bytes;
}

bool is_enter(const key_event& event) {
    return !event.ctrl && (event.key == enter || event.key == keypad_enter);
}

} // namespace

key_action encode_key(const key_event& event, const terminal_modes& modes, const key_setup& setup,
                      bool connected) {
    if (event.alt && !setup.alt_sends_escape) return {};
    auto bytes = setup.mode == key_mode::compatible
                     ? compatible_key_bytes(event, modes, setup.console_type)
                     : xterm_key_bytes(event, modes, setup.console_type);
    if (!bytes) return {};
    // Keys typed while disconnected would reach the host after a reconnect,
    // long after they meant anything, so they are dropped; Enter reconnects.
    if (!connected) return {is_enter(event) ? key_outcome::restart : key_outcome::dropped, {}};
    if (is_enter(event) && *bytes == "\r")
        *bytes = modes.newline_mode ? std::string("\r\n") : std::string(setup.enter);
    return {key_outcome::send, std::move(*bytes)};
}

key_outcome send_key(send_queue& queue, const key_event& event, const terminal_modes& modes,
                     const key_setup& setup, bool connected) {
    key_action action = encode_key(event, modes, setup, connected);
    if (action.outcome == key_outcome::send) queue.push(std::move(action.bytes));
    return action.outcome;
}
