#pragma once
// Reports mouse actions to a host that asked for them with one of the mouse
// tracking modes, in the encoding it chose.

#include "terminal_modes.h"

#include <cstdint>
#include <optional>
#include <string>

class send_queue;
class terminal_screen;

// Bits of mouse_event::flags.
inline constexpr std::uint16_t mouse_press = 0x01;
inline constexpr std::uint16_t mouse_shift = 0x02;
inline constexpr std::uint16_t mouse_alt = 0x04;
inline constexpr std::uint16_t mouse_ctrl = 0x08;
inline constexpr std::uint16_t mouse_motion = 0x10;

// Values of mouse_event::button.
inline constexpr std::uint16_t mouse_left = 0;
inline constexpr std::uint16_t mouse_middle = 1;
inline constexpr std::uint16_t mouse_right = 2;
inline constexpr std::uint16_t mouse_wheel_up = 3;
inline constexpr std::uint16_t mouse_wheel_down = 4;

// A press carries mouse_press; a drag mouse_press | mouse_motion; a move
// with no button held mouse_motion alone; a release neither. Wheel turns
// are presses of no button: neither flag, button mouse_wheel_up or _down.
struct mouse_event {
    std::uint16_t button = mouse_left;
    std::uint16_t flags = 0;
    int row = 0; // 0-based; a line number for report_mouse, a screen row for mouse_report
    int col = 0; // 0-based cell column
};

// True when the host wants this press, release, wheel turn or move in
// `mode`, as xterm reports them: X10 presses without modifiers only;
// normal tracking presses, releases and the wheel; button-event tracking
// drags as well; any-event tracking every move. When false the view keeps
// the event for selection, paste and scrolling.
bool mouse_wanted(const mouse_event& event, mouse_tracking mode);

// The button byte of a report before any encoding offset; a release is 3,
// since only the SGR encoding names the released button.
int mouse_button_code(const mouse_event& event);

// The report text for `event` (row is a screen row); nothing for an unknown
// format.
std::optional<std::string> encode_mouse(const mouse_event& event, mouse_format format);

// What `mode` and `format` make of `event` (row is a screen row): the report
// text, or nothing when the mode does not report it.
std::optional<std::string> mouse_report(mouse_event event, mouse_tracking mode,
                                        mouse_format format);

// Turns the event's line number into a screen row and queues its report in
// the screen's modes. The caller guards the screen. True when a report was
// queued.
bool report_mouse(terminal_screen& screen, send_queue& queue, const mouse_event& event);
