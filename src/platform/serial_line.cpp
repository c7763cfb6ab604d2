#include "serial_line.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<std::uint32_t, tcflag_t>, 30> standard_speeds{{
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
}};

// A standard speed keeps its B constant, which every driver understands;
// any other goes as BOTHER with the number itself, for drivers that can.
tcflag_t speed_flag(std::uint32_t baudrate) {
    for (const auto& [speed, flag] : standard_speeds)
        if (speed == baudrate) return flag;
    return BOTHER;
}

std::optional<tcflag_t> size_flag(std::uint16_t databits) {
    switch (databits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return std::nullopt;
    }
}

// Mark and space are stick parity: CMSPAR with PARODD sends a 1, without a 0.
std::optional<tcflag_t> parity_flags(std::uint16_t parity) {
    switch (parity) {
    case 0: return 0;
    case 1: return PARENB | PARODD;
    case 2: return PARENB;
    case 3: return PARENB | PARODD | CMSPAR;
    case 4: return PARENB | CMSPAR;
    default: return std::nullopt;
    }
}

// The UART sends 1.5 stop bits for CSTOPB at five data bits and 2 above.
std::optional<tcflag_t> stop_flags(std::uint16_t stopbits) {
    switch (stopbits) {
    case 0: return 0;
    case 1:
    case 2: return CSTOPB;
    default: return std::nullopt;
    }
}

std::optional<tcflag_t> flow_flags(std::uint16_t flow) {
    switch (flow) {
    case flow_none:
    case flow_xon_xoff: return 0; // XON/XOFF lives in the input and output flags
    case flow_rts_cts: return CRTSCTS;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<termios2> line_termios(const serial_line& line) {
    const std::optional<tcflag_t> size = size_flag(line.databits);
    const std::optional<tcflag_t> parity = parity_flags(line.parity);
    const std::optional<tcflag_t> stop = stop_flags(line.stopbits);
    const std::optional<tcflag_t> flow = flow_flags(line.flow);
    if (line.baudrate == 0 || !size || !parity || !stop || !flow) return std::nullopt;
    termios2 t{};
    t.c_cflag = CREAD | CLOCAL | speed_flag(line.baudrate) | *size | *parity | *stop | *flow;
    // With a parity set, a byte that arrives with a parity error reads as a
    // zero byte instead of passing as if it were good.
    if (*parity != 0) t.c_iflag |= INPCK;
    if (line.flow == flow_xon_xoff) {
        t.c_iflag |= IXON | IXOFF;
        t.c_cc[VSTART] = 0x11;
        t.c_cc[VSTOP] = 0x13;
    }
    t.c_ispeed = line.baudrate;
    t.c_ospeed = line.baudrate;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return t;
}

} // namespace platform
