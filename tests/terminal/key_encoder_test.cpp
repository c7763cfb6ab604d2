// Key presses against the bytes hosts expect: xterm's sequences with every
// modifier, the compatible table, every cursor-key mode and console type,
// and what happens to keys while the session is disconnected.

#include "terminal/key_encoder.h"
#include "terminal/send_queue.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using enum terminal_key;

constexpr std::array<std::string_view, 3> console_types{"xterm", "vt100", "linux"};

terminal_modes cursor_modes(bool vt52, bool cursor_app) {
    terminal_modes modes;
    modes.vt52_mode = vt52;
    modes.cursor_keys_app = cursor_app;
    return modes;
}

// Every combination of the modes a key could depend on; only the keypad
// mode must never matter.
std::array<terminal_modes, 8> every_mode() {
    std::array<terminal_modes, 8> all;
    for (int i = 0; i < 8; ++i) {
        all[i].vt52_mode = i & 1;
        all[i].cursor_keys_app = i & 2;
        all[i].keypad_app = i & 4;
    }
    return all;
}

key_setup compatible(std::string_view console_type = "xterm") {
    return {console_type, key_mode::compatible, true};
}

// The bytes sent by a connected session; "-" when the key is left to the
// window's shortcuts.
std::string sent(const key_event& event, const terminal_modes& modes = {},
                 const key_setup& setup = {}) {
    key_action action = encode_key(event, modes, setup, true);
    if (action.outcome == key_outcome::unhandled) return "-";
    EXPECT_EQ(action.outcome, key_outcome::send);
    return action.bytes;
}

key_event named(terminal_key key, bool ctrl = false) {
    return {key, 0, 0, ctrl, false, false};
}
key_event typed(char32_t text) {
    return {character, text, text, false, false, false};
}
key_event ctrl_on(char32_t key_char) {
    return {character, 0, key_char, true, false, false};
}

struct cursor_case {
    terminal_key key;
    std::string_view console_type;
    std::string_view normal, app, vt52, vt52_app;
};

constexpr std::string_view none = "-";

const cursor_case cursor_cases[] = {
    // clang-format off
    {up,         "xterm", "\x1b[A", "\x1bOA", "\x1b" "A", "\x1b" "A"},
    {up,         "vt100", "\x1b[A", "\x1bOA", "\x1b" "A", "\x1b" "A"},
    {up,         "linux", "\x1b[A", "\x1bOA", "\x1b" "A", "\x1b" "A"},
    {down,       "xterm", "\x1b[B", "\x1bOB", "\x1b" "B", "\x1b" "B"},
    {down,       "vt100", "\x1b[B", "\x1bOB", "\x1b" "B", "\x1b" "B"},
    {down,       "linux", "\x1b[B", "\x1bOB", "\x1b" "B", "\x1b" "B"},
    {right,      "xterm", "\x1b[C", "\x1bOC", "\x1b" "C", "\x1b" "C"},
    {right,      "vt100", "\x1b[C", "\x1bOC", "\x1b" "C", "\x1b" "C"},
    {right,      "linux", "\x1b[C", "\x1bOC", "\x1b" "C", "\x1b" "C"},
    {left,       "xterm", "\x1b[D", "\x1bOD", "\x1b" "D", "\x1b" "D"},
    {left,       "vt100", "\x1b[D", "\x1bOD", "\x1b" "D", "\x1b" "D"},
    {left,       "linux", "\x1b[D", "\x1bOD", "\x1b" "D", "\x1b" "D"},
    {home,       "xterm", "\x1b[H", "\x1bOH", "\x1b[H", "\x1bOH"},
    {home,       "vt100", none, none, none, none},
    {home,       "linux", "\x1b[1~", "\x1bO1~", "\x1b[1~", "\x1bO1~"},
    {end,        "xterm", "\x1b[F", "\x1bOF", "\x1b[F", "\x1bOF"},
    {end,        "vt100", none, none, none, none},
    {end,        "linux", "\x1b[4~", "\x1bO4~", "\x1b[4~", "\x1bO4~"},
    {page_up,    "xterm", "\x1b[5~", "\x1b[5~", "\x1b[5~", "\x1b[5~"},
    {page_up,    "vt100", none, none, none, none},
    {page_up,    "linux", "\x1b[5~", "\x1b[5~", "\x1b[5~", "\x1b[5~"},
    {page_down,  "xterm", "\x1b[6~", "\x1b[6~", "\x1b[6~", "\x1b[6~"},
    {page_down,  "vt100", none, none, none, none},
    {page_down,  "linux", "\x1b[6~", "\x1b[6~", "\x1b[6~", "\x1b[6~"},
    // clang-format on
};

// Unmodified in both key modes; the compatible table ignores Ctrl as well.
TEST(key_encoder, cursor_keys_follow_mode_and_console_type) {
    for (const auto& c : cursor_cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key) << " on " << c.console_type);
        for (const key_setup setup : {key_setup{c.console_type}, compatible(c.console_type)}) {
            for (bool ctrl : {false, setup.mode == key_mode::compatible}) {
                key_event event = named(c.key, ctrl);
                EXPECT_EQ(sent(event, cursor_modes(false, false), setup), c.normal);
                EXPECT_EQ(sent(event, cursor_modes(false, true), setup), c.app);
                EXPECT_EQ(sent(event, cursor_modes(true, false), setup), c.vt52);
                EXPECT_EQ(sent(event, cursor_modes(true, true), setup), c.vt52_app);
            }
        }
    }
}

TEST(key_encoder, unknown_console_type_sends_only_the_arrows) {
    EXPECT_EQ(sent(named(up), {}, {"ansi"}), "\x1b[A");
    EXPECT_EQ(sent(named(home), {}, {"ansi"}), none);
    EXPECT_EQ(sent(named(page_down), {}, {"ansi"}), none);
}

struct modified_case {
    terminal_key key;
    bool shift, alt, ctrl;
    std::string_view bytes; // the same with DECCKM set: modifiers always use CSI
};

// xterm's sequences with its default modifyCursorKeys and modifyFunctionKeys:
// the modifier parameter is 1 + Shift 1 + Alt 2 + Ctrl 4.
const modified_case modified_cases[] = {
    // clang-format off
    {left,       false, false, true,  "\x1b[1;5D"},
    {right,      false, false, true,  "\x1b[1;5C"},
    {up,         true,  false, false, "\x1b[1;2A"},
    {down,       false, true,  false, "\x1b[1;3B"},
    {home,       true,  false, true,  "\x1b[1;6H"},
    {end,        false, true,  true,  "\x1b[1;7F"},
    {up,         true,  true,  true,  "\x1b[1;8A"},
    {insert,     false, true,  false, "\x1b[2;3~"},
    {delete_key, false, false, true,  "\x1b[3;5~"},
    {delete_key, true,  false, false, "\x1b[3;2~"},
    {page_up,    false, false, true,  "\x1b[5;5~"},
    {page_down,  true,  false, true,  "\x1b[6;6~"},
    {f1,         true,  false, false, "\x1b[1;2P"},
    {f2,         false, false, true,  "\x1b[1;5Q"},
    {f3,         false, true,  false, "\x1b[1;3R"},
    {f4,         true,  false, true,  "\x1b[1;6S"},
    {f5,         true,  false, false, "\x1b[15;2~"},
    {f6,         false, false, true,  "\x1b[17;5~"},
    {f7,         false, true,  false, "\x1b[18;3~"},
    {f8,         false, false, true,  "\x1b[19;5~"},
    {f9,         true,  false, false, "\x1b[20;2~"},
    {f10,        false, false, true,  "\x1b[21;5~"},
    {f11,        true,  true,  false, "\x1b[23;4~"},
    {f12,        false, false, true,  "\x1b[24;5~"},
    // clang-format on
};

TEST(key_encoder, xterm_mode_encodes_modifiers_on_cursor_editing_and_function_keys) {
    for (const auto& c : modified_cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key) << " shift " << c.shift << " alt "
                                        << c.alt << " ctrl " << c.ctrl);
        const key_event event{c.key, 0, 0, c.ctrl, c.alt, c.shift};
        EXPECT_EQ(sent(event, cursor_modes(false, false)), c.bytes);
        EXPECT_EQ(sent(event, cursor_modes(false, true)), c.bytes);
    }
    // VT52 and the other console types know no modifiers: the plain key goes out.
    const key_event ctrl_left{left, 0, 0, true, false, false};
    EXPECT_EQ(sent(ctrl_left, cursor_modes(true, false)), "\x1b"
                                                          "D");
    EXPECT_EQ(sent(ctrl_left, {}, {"linux"}), "\x1b[D");
    EXPECT_EQ(sent({home, 0, 0, true, false, false}, {}, {"linux"}), "\x1b[1~");
    EXPECT_EQ(sent({f1, 0, 0, false, false, false}, cursor_modes(true, false)), "\x1bP");
}

struct mode_case {
    key_event event;
    std::string_view xterm;
    std::string_view compatible;
};

// The keys whose bytes differ between the two key modes.
const mode_case mode_cases[] = {
    // clang-format off
    {named(backspace),                          "\x7f",     "\x08"},
    {named(backspace, true),                    "\x08",     "\x7f"},
    {{backspace, 0, 0, false, true, false},     "\x1b\x7f", "\x1b\x08"},
    {named(delete_key),                         "\x1b[3~",  "\x7f"},
    {named(insert),                             "\x1b[2~",  none},
    {{tab, 0, 0, false, false, true},           "\x1b[Z",   "\t"},
    {{left, 0, 0, true, false, false},          "\x1b[1;5D", "\x1b[D"},
    {{f5, 0, 0, true, false, false},            "\x1b[15;5~", none},
    {{f5, 0, 0, false, false, true},            "\x1b[15;2~", "\x1b[15~"},
    // xterm keeps Shift+Page Up/Down and Shift+Insert for scrolling and pasting.
    {{page_up, 0, 0, false, false, true},       none,        "\x1b[5~"},
    {{page_down, 0, 0, false, false, true},     none,        "\x1b[6~"},
    {{insert, 0, 0, false, false, true},        none,        none},
    // Alt sends ESC before the key in both modes.
    {{character, U'f', U'F', false, true, false}, "\x1b" "f", "\x1b" "f"},
    {{character, U'F', U'F', false, true, true},  "\x1b" "F", "\x1b" "F"},
    {{character, 0, U'X', true, true, false},     "\x1b\x18", "\x1b\x18"},
    {{character, U'é', U'É', false, true, false}, "\x1b\xc3\xa9", "\x1b\xc3\xa9"},
    {{escape, 0, 0, false, true, false},        "\x1b\x1b",  "\x1b\x1b"},
    {{enter, 0, 0, false, true, false},         "\x1b\r",    "\x1b\r"},
    {{up, 0, 0, false, true, false},            "\x1b[1;3A",  "\x1b\x1b[A"},
    // clang-format on
};

TEST(key_encoder, xterm_and_compatible_modes_differ_where_xterm_does) {
    for (const auto& c : mode_cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << int(c.event.key) << " U+" << std::hex << unsigned(c.event.text));
        EXPECT_EQ(sent(c.event), c.xterm);
        EXPECT_EQ(sent(c.event, {}, compatible()), c.compatible);
    }
}

TEST(key_encoder, application_keypad_sends_ss3_codes_in_xterm_mode) {
    const struct {
        terminal_key key;
        std::string_view app;
    } cases[] = {
        {keypad_0, "\x1bOp"},        {keypad_5, "\x1bOu"},      {keypad_9, "\x1bOy"},
        {keypad_decimal, "\x1bOn"},  {keypad_plus, "\x1bOk"},   {keypad_minus, "\x1bOm"},
        {keypad_multiply, "\x1bOj"}, {keypad_divide, "\x1bOo"}, {keypad_enter, "\x1bOM"},
    };
    terminal_modes app;
    app.keypad_app = true;
    app.newline_mode = true; // the keypad's Enter is a code, not a line end
    terminal_modes vt52_app = app;
    vt52_app.vt52_mode = true;
    terminal_modes numeric = app;
    numeric.keypad_app = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key));
        EXPECT_EQ(sent(named(c.key), app), c.app);
        EXPECT_EQ(sent(named(c.key), vt52_app), "\x1b?" + std::string(c.app.substr(2)));
        EXPECT_EQ(sent(named(c.key), app, compatible()), sent(named(c.key), numeric, compatible()));
    }
    EXPECT_EQ(sent(named(keypad_7)), "7");
}

struct fixed_case {
    terminal_key key;
    std::string_view plain;
    std::string_view with_ctrl;
};

// Keys whose bytes depend on no mode and no console type.
const fixed_case fixed_cases[] = {
    // clang-format off
    {f1, "\x1bOP", none},     {f2, "\x1bOQ", none},     {f3, "\x1bOR", none},
    {f4, "\x1bOS", none},     {f5, "\x1b[15~", none},   {f6, "\x1b[17~", none},
    {f7, "\x1b[18~", none},   {f8, "\x1b[19~", none},   {f9, "\x1b[20~", none},
    {f10, "\x1b[21~", none},  {f11, "\x1b[23~", none},  {f12, "\x1b[24~", none},
    {backspace, "\x08", "\x7f"}, {tab, "\t", none},     {escape, "\x1b", none},
    {enter, "\r", "\n"},      {keypad_enter, "\r", "\n"},
    {keypad_0, "0", none},    {keypad_1, "1", none},    {keypad_2, "2", none},
    {keypad_3, "3", none},    {keypad_4, "4", none},    {keypad_5, "5", none},
    {keypad_6, "6", none},    {keypad_7, "7", none},    {keypad_8, "8", none},
    {keypad_9, "9", none},    {keypad_decimal, ".", none}, {keypad_plus, "+", none},
    {keypad_minus, "-", none}, {keypad_multiply, "*", none}, {keypad_divide, "/", none},
    // clang-format on
};

TEST(key_encoder, compatible_function_typing_and_keypad_keys_ignore_modes_and_console_type) {
    for (const auto& c : fixed_cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key));
        for (const auto& modes : every_mode()) {
            for (std::string_view type : console_types) {
                EXPECT_EQ(sent(named(c.key), modes, compatible(type)), c.plain);
                EXPECT_EQ(sent(named(c.key, true), modes, compatible(type)), c.with_ctrl);
            }
        }
    }
}

TEST(key_encoder, ctrl_combinations_send_control_bytes) {
    const struct {
        char32_t key_char;
        std::string_view bytes;
    } cases[] = {
        {U'A', "\x01"},  {U'C', "\x03"},  {U'V', "\x16"},  {U'Z', "\x1a"}, {U'c', "\x03"},
        {U' ', {"", 1}}, {U'2', {"", 1}}, {U'@', {"", 1}}, {U'6', "\x1e"}, {U'^', "\x1e"},
        {U'`', "\x1e"},  {U'~', "\x1e"},  {U'-', "\x1f"},  {U'_', "\x1f"}, {U'/', "\x1f"},
        {U'?', "\x1f"},  {U'[', "\x1b"},  {U'\\', "\x1c"}, {U']', "\x1d"}, {U'1', none},
        {U'3', none},    {U'.', none},    {U'=', none},    {U'\0', none},  {U'é', none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Ctrl+U+" << std::hex << unsigned(c.key_char));
        for (const auto& modes : every_mode())
            EXPECT_EQ(sent(ctrl_on(c.key_char), modes), c.bytes);
    }
}

TEST(key_encoder, typed_text_goes_out_as_utf8) {
    const struct {
        char32_t text;
        std::string_view bytes;
    } cases[] = {
        {U'a', "a"},
        {U'A', "A"},
        {U' ', " "},
        {U'~', "~"},
        {U'é', "\xc3\xa9"},
        {U'中', "\xe4\xb8\xad"},
        {U'😀', "\xf0\x9f\x98\x80"},
        {U'\0', none},
        {U'\x01', none},
        {U'\x1b', none},
        {U'\x7f', none},
        {U'\x85', none},
        {char32_t(0xD800), none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << unsigned(c.text));
        EXPECT_EQ(sent(typed(c.text)), c.bytes);
    }
}

TEST(key_encoder, newline_mode_adds_a_line_feed_to_enter_only) {
    terminal_modes modes;
    modes.newline_mode = true;
    EXPECT_EQ(sent(named(enter), modes), "\r\n");
    EXPECT_EQ(sent(named(keypad_enter), modes), "\r\n");
    EXPECT_EQ(sent(named(enter, true), modes), "\n");
    EXPECT_EQ(sent(ctrl_on(U'M'), modes), "\r");
    EXPECT_EQ(sent(typed(U'\r'), modes), none);
}

// A serial session chooses what Enter sends; the host's newline mode, the
// keypad in application mode and Ctrl+M keep their own bytes.
TEST(key_encoder, enter_sends_the_sessions_line_ending) {
    terminal_modes newline;
    newline.newline_mode = true;
    terminal_modes keypad_app;
    keypad_app.keypad_app = true;
    const struct {
        int source_line;
        key_event event;
        terminal_modes modes;
        std::string_view enter;
        std::string_view bytes;
    } cases[] = {
        {__LINE__, named(enter), {}, "\r", "\r"},
        {__LINE__, named(enter), {}, "\n", "\n"},
        {__LINE__, named(enter), {}, "\r\n", "\r\n"},
        {__LINE__, named(keypad_enter), {}, "\r\n", "\r\n"},
        {__LINE__, named(enter), newline, "\n", "\r\n"},
        {__LINE__, named(keypad_enter), keypad_app, "\n", "\x1bOM"},
        {__LINE__, ctrl_on(U'M'), {}, "\n", "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source_line);
        key_setup setup;
        setup.enter = c.enter;
        EXPECT_EQ(sent(c.event, c.modes, setup), c.bytes);
    }
}

TEST(key_encoder, alt_combinations_are_left_to_the_menus_when_alt_does_not_send_escape) {
    for (key_event event :
         {named(up), named(f5), named(enter), named(keypad_1), typed(U'x'), ctrl_on(U'C')}) {
        event.alt = true;
        for (key_mode mode : {key_mode::xterm, key_mode::compatible}) {
            const key_setup setup{"xterm", mode, false};
            EXPECT_EQ(encode_key(event, {}, setup, true).outcome, key_outcome::unhandled);
            EXPECT_EQ(encode_key(event, {}, setup, false).outcome, key_outcome::unhandled);
        }
    }
}

TEST(key_encoder, disconnected_session_restarts_on_enter_and_drops_other_keys) {
    const struct {
        key_event event;
        key_outcome outcome;
    } cases[] = {
        {named(enter), key_outcome::restart},       {named(keypad_enter), key_outcome::restart},
        {named(enter, true), key_outcome::dropped}, {ctrl_on(U'M'), key_outcome::dropped},
        {ctrl_on(U'C'), key_outcome::dropped},      {typed(U'a'), key_outcome::dropped},
        {named(up), key_outcome::dropped},          {named(f1), key_outcome::dropped},
        {named(backspace), key_outcome::dropped},   {named(insert), key_outcome::dropped},
        {named(tab, true), key_outcome::unhandled}, {ctrl_on(U'1'), key_outcome::unhandled},
    };
    terminal_modes modes;
    modes.newline_mode = true;
    for (const auto& c : cases) {
        key_action action = encode_key(c.event, modes, {}, false);
        EXPECT_EQ(action.outcome, c.outcome) << "key " << int(c.event.key);
        EXPECT_EQ(action.bytes, "");
    }
}

TEST(key_encoder, send_key_queues_only_what_is_sent) {
    send_queue queue;
    terminal_modes modes;
    modes.cursor_keys_app = true;
    EXPECT_EQ(send_key(queue, named(up), modes, {}, true), key_outcome::send);
    EXPECT_EQ(send_key(queue, named(insert), modes, compatible(), true), key_outcome::unhandled);
    EXPECT_EQ(send_key(queue, typed(U'q'), modes, {}, false), key_outcome::dropped);
    EXPECT_EQ(send_key(queue, named(enter), modes, {}, false), key_outcome::restart);
    EXPECT_EQ(send_key(queue, ctrl_on(U' '), modes, {}, true), key_outcome::send);
    std::string queued;
    std::array<char, 128> buffer;
    while (std::size_t n = queue.GetSendData(buffer))
        queued.append(buffer.data(), n);
    EXPECT_EQ(queued, std::string("\x1bOA\0", 4));
}

} // namespace
