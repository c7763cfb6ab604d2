/*
 * Checks line_termios, which turns serial_line settings into a termios2, or into nullopt when a
 * setting is out of range. The tables show the codes: parity 0 none, 1 odd, 2 even, 3 mark, 4
 * space (CMSPAR with or without PARODD); stop bits 0 one, 1 one and a half (CSTOPB at five data
 * bits), 2 two. The line is always raw, and parity checking and flow control are added only as
 * asked.
 */
#include "platform/serial_line.h"

#include <gtest/gtest.h>

namespace {

using platform::line_termios;
using platform::serial_line;

struct line_case {
    int source_line;
    serial_line line;
    tcflag_t speed_flag; // the CBAUD bits
    tcflag_t frame;      // CSIZE, parity and stop bits
};

// Mask of the frame bits; comparing under it ignores CREAD, CLOCAL and the speed bits.
constexpr tcflag_t frame_bits = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;

TEST(SerialLine, MapsEachSettingOntoTermios) {
    const line_case cases[] = {
        {__LINE__, {115200, 8, 0, 0}, B115200, CS8},
        {__LINE__, {9600, 7, 1, 0}, B9600, CS7 | PARENB | PARODD},
        {__LINE__, {115200, 8, 2, 0}, B115200, CS8 | PARENB},
        {__LINE__, {1200, 8, 3, 0}, B1200, CS8 | PARENB | PARODD | CMSPAR},
        {__LINE__, {1200, 8, 4, 0}, B1200, CS8 | PARENB | CMSPAR},
        {__LINE__, {110, 5, 0, 1}, B110, CS5 | CSTOPB}, // 1.5 stop bits at 5 data bits
        {__LINE__, {921600, 6, 0, 2}, B921600, CS6 | CSTOPB},
        {__LINE__, {380400, 8, 0, 0}, BOTHER, CS8}, // no B constant for these two
        {__LINE__, {14400, 8, 0, 0}, BOTHER, CS8},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.source_line);
        const std::optional<termios2> t = line_termios(c.line);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->c_cflag & CBAUD, c.speed_flag);
        EXPECT_EQ(t->c_cflag & frame_bits, c.frame);
        // Both speed fields hold the exact baud rate for every case, BOTHER or not.
        EXPECT_EQ(t->c_ospeed, c.line.baudrate);
        EXPECT_EQ(t->c_ispeed, c.line.baudrate);
    }
}

TEST(SerialLine, IsRawWithoutFlowControl) {
    // The default serial_line is accepted.
    const std::optional<termios2> t = line_termios({});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->c_cflag & (CREAD | CLOCAL), tcflag_t(CREAD | CLOCAL));
    EXPECT_EQ(t->c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t->c_iflag, 0u); // no XON/XOFF, no CR/NL translation, no parity marks
    EXPECT_EQ(t->c_oflag, 0u);
    EXPECT_EQ(t->c_lflag, 0u);
    // With VMIN and VTIME both 0, a read returns at once with whatever bytes are waiting.
    EXPECT_EQ(t->c_cc[VMIN], 0);
    EXPECT_EQ(t->c_cc[VTIME], 0);
}

// Parity is checked on input whenever there is one; flow control is
// hardware (CRTSCTS) or software (IXON/IXOFF), never both.
TEST(SerialLine, ChecksParityAndFlowsAsAsked) {
    struct flag_case {
        int source_line;
        serial_line line;
        tcflag_t iflag;
        tcflag_t cflag; // CRTSCTS only
    };
    const flag_case cases[] = {
        {__LINE__, {9600, 8, 0, 0, platform::flow_none}, 0, 0},
        {__LINE__, {9600, 7, 2, 0, platform::flow_none}, INPCK, 0},
        {__LINE__, {9600, 8, 3, 0, platform::flow_none}, INPCK, 0},
        {__LINE__, {9600, 8, 0, 0, platform::flow_rts_cts}, 0, CRTSCTS},
        {__LINE__, {9600, 8, 1, 0, platform::flow_xon_xoff}, INPCK | IXON | IXOFF, 0},
    };
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.source_line);
        const std::optional<termios2> t = line_termios(c.line);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->c_iflag, c.iflag);
        EXPECT_EQ(t->c_cflag & CRTSCTS, c.cflag);
    }
}

TEST(SerialLine, RefusesSettingsOutOfRange) {
    // Refused in order: baud 0, 4 and 9 data bits, parity code 5, stop-bits code 3, and flow value
    // 3.
    const serial_line refused[] = {
        {0, 8, 0, 0},    {9600, 4, 0, 0}, {9600, 9, 0, 0},
        {9600, 8, 5, 0}, {9600, 8, 0, 3}, {9600, 8, 0, 0, 3},
    };
    for (const serial_line& line : refused)
        EXPECT_FALSE(line_termios(line))
            << line.baudrate << " " << line.databits << " " << line.parity << " " << line.stopbits;
}

} // namespace
