#pragma once
// The line settings of a serial port and their translation into the
// kernel's termios2, which also carries speeds that have no B constant.
// The kernel header clashes with <termios.h>: include this one only where
// that one is not needed.

#include <asm/termbits.h>
#include <cstdint>
#include <optional>

namespace platform {

struct serial_line {
    std::uint32_t baudrate = 115200;
    std::uint16_t databits = 8; // 5 to 8
    std::uint16_t parity = 0;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint16_t stopbits = 0; // 0 one, 1 one and a half, 2 two
    std::uint16_t flow = 0;     // flow_none, flow_rts_cts or flow_xon_xoff
};

enum : std::uint16_t { flow_none = 0, flow_rts_cts = 1, flow_xon_xoff = 2 };

// Raw mode: nothing is translated, reads return at once with what has
// arrived; flow control only as `flow` asks. Empty when a setting is out
// of range.
std::optional<termios2> line_termios(const serial_line& line);

} // namespace platform
