#pragma once
// Turns a key the user pressed in a terminal view into the bytes the host
// expects. Everything here is a pure function of the key, the screen's modes
// and the session's key settings, except send_key, which also queues the
// result.

#include "terminal_modes.h"

#include <cstdint>
#include <string>
#include <string_view>

class send_queue;

// Keys that are named rather than typed. Keypad keys are listed apart
// because application keypad mode changes what they send; with Num Lock off
// a keypad key is the editing key printed on it (up, home, ...).
// clang-format off
enum class terminal_key : std::uint8_t {
    character, // a key that types text, carried in key_event::text and key_char
    up, down, left, right, home, end, page_up, page_down, insert, delete_key,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    backspace, tab, enter, escape,
    keypad_0, keypad_1, keypad_2, keypad_3, keypad_4,
    keypad_5, keypad_6, keypad_7, keypad_8, keypad_9,
    keypad_decimal, keypad_plus, keypad_minus, keypad_multiply, keypad_divide, keypad_enter,
};
// clang-format on

struct key_event {
    terminal_key key = terminal_key::character;
    // For character keys: the character typed with Shift and the layout
    // applied ('a', 'A', '@'); 0 when the key types nothing.
    char32_t text = 0;
    // For character keys: the key's own character with Ctrl ignored, as
    // printed on the key cap ('A' for the A key, '2' or '@' for the 2 key,
    // ' ' for Space). Ctrl combinations are looked up by it.
    char32_t key_char = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false; // already part of `text` for character keys
};

// Which conventions the keys follow.
enum class key_mode : int {
    // What xterm sends and Linux programs and terminfo expect: Backspace
    // ^?, Delete and Insert as editing keys, modifiers encoded on cursor,
    // editing and function keys, Shift+Tab as back tab.
    xterm = 0,
    // The older table for hosts set up for ^H as erase: Backspace ^H,
    // Delete ^?, no Insert, modifiers ignored.
    compatible = 1,
};

// A session's key settings.
struct key_setup {
    std::string_view console_type = "xterm"; // "xterm", "xterm-256color", "vt100" or "linux"
    key_mode mode = key_mode::xterm;
    // Alt+key sends ESC and the key; when false, Alt combinations are left
    // to the menus.
    bool alt_sends_escape = true;
    // What a plain Enter sends ("\r", "\n" or "\r\n"), unless the host
    // set newline mode, which asks for CR LF.
    std::string_view enter = "\r";
};

enum class key_outcome {
    unhandled, // not a terminal key: let shortcuts and menus have it
    send,      // queue `bytes`
    dropped,   // consumed, nothing to send (a key pressed while disconnected)
    restart,   // Enter while disconnected: start the transport again
};

struct key_action {
    key_outcome outcome = key_outcome::unhandled;
    std::string bytes;
};

// What a key press does. `connected` is true while the session's transport
// is connected; nothing is sent while it is not.
key_action encode_key(const key_event& event, const terminal_modes& modes, const key_setup& setup,
                      bool connected);

// encode_key, with the bytes pushed into `queue` when the outcome is send.
key_outcome send_key(send_queue& queue, const key_event& event, const terminal_modes& modes,
                     const key_setup& setup, bool connected);
