#pragma once
// The modes a host switches with control sequences, as the screen keeps them
// and the window reads them to encode keys and mouse actions.

// Which mouse actions the host asked to hear of. The numbers are those the
// tracking modes have always had here; 3 is left out on purpose.
enum class mouse_tracking : int {
    off = 0,
    x10 = 1,          // mode 9: presses only
    normal = 2,       // mode 1000: presses, releases and the wheel
    button_event = 4, // mode 1002: and drags with a button held
    any_event = 5,    // mode 1003
};

// How a mouse report writes the button and the cell.
enum class mouse_format : int {
    bytes = 0, // one byte per value, the default
    utf8 = 1,  // mode 1005
    sgr = 2,   // mode 1006
    urxvt = 3, // mode 1015
};

struct terminal_modes {
    bool insert_mode = false;     // IRM
    bool autowrap = true;         // DECAWM
    bool newline_mode = false;    // LNM
    bool columns_locked = false;  // DECCOLM was used: window resizes keep `cols`
    bool origin_mode = false;     // DECOM
    int reverse_video = -1;       // DECSCNM: -1 never set by the host, 0 reset, 1 set
    bool cursor_keys_app = false; // DECCKM
    bool keypad_app = false;      // DECKPAM / DECKPNM
    bool vt52_mode = false;       // DECANM reset
    bool alt_allowed = true;      // mode 1046
    bool cursor_visible = true;   // DECTCEM
    int cursor_style = 0;         // DECSCUSR: 0 as the session is set, 1-6 the host's choice
    bool focus_events = false;    // mode 1004: CSI I / CSI O when the window gains or loses focus
    bool bracketed_paste = false; // mode 2004: pastes arrive between CSI 200 ~ and CSI 201 ~
    bool synchronized_output = false; // mode 2026: the window paints once the update is complete
    mouse_tracking mouse_mode = mouse_tracking::off;
    mouse_format mouse_encoding = mouse_format::bytes;
};
