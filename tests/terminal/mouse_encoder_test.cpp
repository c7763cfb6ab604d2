// Mouse events against the reports xterm sends in each tracking mode and
// encoding.

#include "terminal/mouse_encoder.h"
#include "terminal/send_queue.h"
#include "terminal/terminal_screen.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

constexpr std::uint16_t press = mouse_press;
constexpr std::uint16_t drag = mouse_press | mouse_motion;

struct named_event {
    std::string_view name;
    mouse_event event;
};

// One of each kind of event the view builds, at the top left cell.
const named_event view_events[] = {
    {"left press", {mouse_left, press}},
    {"middle press", {mouse_middle, press}},
    {"right press", {mouse_right, press}},
    {"shift+left press", {mouse_left, press | mouse_shift}},
    {"ctrl+alt+right press", {mouse_right, press | mouse_ctrl | mouse_alt}},
    {"wheel forward", {mouse_wheel_up, 0}},
    {"wheel backward", {mouse_wheel_down, 0}},
    {"ctrl+wheel backward", {mouse_wheel_down, mouse_ctrl}},
    {"left drag", {mouse_left, drag}},
    {"shift+middle drag", {mouse_middle, drag | mouse_shift}},
    {"left release", {mouse_left, 0}},
    {"right release", {mouse_right, 0}},
    {"shift+left release", {mouse_left, mouse_shift}},
    {"move, no button held", {mouse_left, mouse_motion}},
    {"button 5 press", {5, press}},
};

// Per event, for modes 0 to 5: whether the host wants it ('y'/'n'), the
// button code it reports (-1: none) and the SGR final byte.
struct mode_row {
    std::string_view wanted;
    std::array<int, 6> code;
    char final_byte = 'M';
};

const mode_row by_mode[] = {
    // clang-format off
    {"nyynyy", {-1,  0,  0, -1,  0,  0}},
    {"nyynyy", {-1,  1,  1, -1,  1,  1}},
    {"nyynyy", {-1,  2,  2, -1,  2,  2}},
    // X10 leaves modified clicks to the terminal's own use.
    {"nnynyy", {-1, -1,  4, -1,  4,  4}},
    {"nnynyy", {-1, -1, 26, -1, 26, 26}},
    {"nnynyy", {-1, -1, 64, -1, 64, 64}},
    {"nnynyy", {-1, -1, 65, -1, 65, 65}},
    {"nnynyy", {-1, -1, 81, -1, 81, 81}},
    // Drags from button-event tracking on; normal tracking reports none.
    {"nnnnyy", {-1, -1, -1, -1, 32, 32}},
    {"nnnnyy", {-1, -1, -1, -1, 37, 37}},
    // SGR names the released button and ends with "m".
    {"nnynyy", {-1, -1,  0, -1,  0,  0}, 'm'},
    {"nnynyy", {-1, -1,  2, -1,  2,  2}, 'm'},
    {"nnynyy", {-1, -1,  4, -1,  4,  4}, 'm'},
    {"nnnnny", {-1, -1, -1, -1, -1, 35}},
    {"nnnnnn", {-1, -1, -1, -1, -1, -1}},
    // clang-format on
};

static_assert(std::size(view_events) == std::size(by_mode));

std::string sgr(int cb, char final_byte) {
    return "\x1b[<" + std::to_string(cb) + ";1;1" + final_byte;
}

TEST(mouse_encoder, each_mode_wants_and_reports_its_events) {
    for (std::size_t i = 0; i < std::size(view_events); ++i) {
        const auto& [name, event] = view_events[i];
        for (int mode = 0; mode <= 5; ++mode) {
            SCOPED_TRACE(testing::Message() << name << " in mode " << mode);
            const auto tracking = static_cast<mouse_tracking>(mode);
            EXPECT_EQ(mouse_wanted(event, tracking), by_mode[i].wanted[mode] == 'y');
            auto report = mouse_report(event, tracking, mouse_format::sgr);
            if (by_mode[i].code[mode] < 0)
                EXPECT_FALSE(report);
            else
                EXPECT_EQ(report, sgr(by_mode[i].code[mode], by_mode[i].final_byte));
        }
    }
}

TEST(mouse_encoder, button_code_adds_modifiers_and_motion) {
    const struct {
        mouse_event event;
        int code;
    } cases[] = {
        {{mouse_left, press}, 0},
        {{mouse_right, press | mouse_shift}, 6},
        {{mouse_middle, press | mouse_alt}, 9},
        {{mouse_left, press | mouse_ctrl}, 16},
        {{mouse_left, drag | mouse_shift | mouse_alt | mouse_ctrl}, 60},
        {{mouse_wheel_up, 0}, 64},
        {{mouse_wheel_down, mouse_shift}, 69},
        {{mouse_wheel_up, press}, 3},
        {{mouse_middle, 0}, 3},
        {{mouse_right, mouse_ctrl}, 19},
        {{mouse_left, mouse_motion}, 35},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mouse_button_code(c.event), c.code)
            << "button " << c.event.button << " flags " << c.event.flags;
}

TEST(mouse_encoder, each_encoding_writes_button_and_position) {
    using bytes = std::string;
    const struct {
        mouse_format format;
        mouse_event event;
        std::string expected;
    } cases[] = {
        {mouse_format::bytes, {mouse_left, press, 0, 0}, "\x1b[M !!"},
        {mouse_format::bytes, {mouse_right, 0, 23, 79}, "\x1b[M#p8"},
        {mouse_format::bytes, {mouse_left, press, 0, 94}, bytes("\x1b[M \x7f!")},
        {mouse_format::bytes, {mouse_left, press, 0, 95}, bytes("\x1b[M \x80!")},
        {mouse_format::bytes, {mouse_left, press, 0, 222}, bytes("\x1b[M \xff!")},
        // Beyond what a byte holds xterm sends 0.
        {mouse_format::bytes, {mouse_left, press, 0, 223}, bytes("\x1b[M \0!", 6)},
        {mouse_format::bytes, {mouse_left, press, 300, 240}, bytes("\x1b[M \0\0", 6)},
        {mouse_format::bytes, {mouse_left, mouse_motion, 0, 0}, "\x1b[MC!!"},
        {mouse_format::utf8, {mouse_left, press, 0, 0}, "\x1b[M !!"},
        {mouse_format::utf8, {mouse_wheel_down, 0, 23, 79}, "\x1b[Map8"},
        {mouse_format::utf8, {mouse_left, press, 0, 94}, "\x1b[M \x7f!"},
        {mouse_format::utf8, {mouse_left, press, 0, 95}, "\x1b[M \xc2\x80!"},
        {mouse_format::utf8, {mouse_left, press, 300, 2014}, "\x1b[M \xdf\xbf\xc5\x8d"},
        {mouse_format::utf8, {mouse_left, press, 0, 2015}, bytes("\x1b[M \0!", 6)},
        {mouse_format::sgr, {mouse_left, press, 0, 0}, "\x1b[<0;1;1M"},
        {mouse_format::sgr, {mouse_left, 0, 0, 0}, "\x1b[<0;1;1m"},
        {mouse_format::sgr, {mouse_right, mouse_ctrl, 4, 9}, "\x1b[<18;10;5m"},
        {mouse_format::sgr, {mouse_middle, drag, 4, 9}, "\x1b[<33;10;5M"},
        {mouse_format::sgr, {mouse_left, mouse_motion, 4, 9}, "\x1b[<35;10;5M"},
        {mouse_format::urxvt, {mouse_left, 0, 0, 0}, "\x1b[35;1;1M"},
        {mouse_format::sgr, {mouse_wheel_up, mouse_ctrl, 299, 1000}, "\x1b[<80;1001;300M"},
        {mouse_format::urxvt, {mouse_left, press, 0, 0}, "\x1b[32;1;1M"},
        {mouse_format::urxvt, {mouse_middle, drag, 41, 131}, "\x1b[65;132;42M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encode_mouse(c.event, c.format), c.expected)
            << "format " << static_cast<int>(c.format) << " col " << c.event.col << " row "
            << c.event.row;
    for (int unknown : {-1, 4})
        EXPECT_FALSE(encode_mouse({mouse_left, press}, static_cast<mouse_format>(unknown)))
            << unknown;
}

TEST(mouse_encoder, report_mouse_turns_line_numbers_into_screen_rows) {
    // Before scrolling, after some scrollback, and after the ring has wrapped.
    for (int feeds : {0, 30, 150}) {
        terminal_screen screen;
        screen.set_capacity(60);
        screen.modes.mouse_mode = mouse_tracking::normal;
        screen.modes.mouse_encoding = mouse_format::sgr;
        for (int i = 0; i < feeds; ++i)
            screen.line_feed();
        const int top = screen.line_number(screen.top_line());
        send_queue queue;
        ASSERT_TRUE(report_mouse(screen, queue, {mouse_left, press, top + 4, 7}));
        std::array<char, 128> buffer;
        std::size_t n = queue.GetSendData(buffer);
        EXPECT_EQ(std::string(buffer.data(), n), "\x1b[<0;8;5M") << feeds << " line feeds";
    }
}

TEST(mouse_encoder, report_mouse_queues_nothing_the_mode_does_not_report) {
    terminal_screen screen;
    send_queue queue;
    screen.modes.mouse_mode = mouse_tracking::x10;
    EXPECT_FALSE(report_mouse(screen, queue, {mouse_left, 0}));
    screen.modes.mouse_mode = static_cast<mouse_tracking>(3);
    EXPECT_FALSE(report_mouse(screen, queue, {mouse_left, press}));
    screen.modes.mouse_encoding = static_cast<mouse_format>(7);
    screen.modes.mouse_mode = mouse_tracking::any_event;
    EXPECT_FALSE(report_mouse(screen, queue, {mouse_left, press}));
    std::array<char, 128> buffer;
    EXPECT_EQ(queue.GetSendData(buffer), 0u);
}

} // namespace
