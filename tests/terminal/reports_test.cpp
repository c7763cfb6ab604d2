// Every reply the terminal sends, byte for byte.
#include "screen_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(reports, replies) {
    const std::string a80(80, 'a');
    struct {
        std::string input;
        std::string reply;
    } const cases[] = {
        {"\005", "Vantrel"},
        {"a\005b\005", "VantrelVantrel"},
        {"\033[c", "\033[?1;2c"},
        {"\033[0c", "\033[?1;2c"},
        {"\033[1c", ""},
        {"\033[?c", ""},
        {"\033[>c", "\033[>0;100;0c"},
        {"\033[>0c", "\033[>0;100;0c"},
        {"\033[>1c", ""},
        {"\033[=c", "\220!|00AABBCC\234"},
        {"\033[=0c", "\220!|00AABBCC\234"},
        {"\033[=1c", ""},
        {"\033[5n", "\033[0n"},
        {"\033[n", ""},
        {"\033[0n", ""},
        {"\033[3n", ""},
        {"\033[6n", "\033[1;1R"},
        {"\033[5;10H\033[6n", "\033[5;10R"},
        {"\033[5;10H\033[?6n", "\033[5;10R"},
        {a80 + "\033[6n", "\033[1;81R"},
        {"\033[5;10r\033[?6h\033[2;3H\033[6n", "\033[2;3R"},
        {"\033[5;10r\033[2;3H\033[6n", "\033[2;3R"},
        {"\033[x", "\033[2;1;1;1;1;1;0x"},
        {"\033[1x", "\033[3;1;1;1;1;1;0x"},
        {"\033[*x", ""},
        {"\033[c\033[5n", "\033[?1;2c\033[0n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(h.replies(), c.reply);
    }
}

// DECRQSS answers in xterm's form: DCS 1 $ r, the control that sets what
// was asked, ST; DCS 0 $ r ST for what is not supported.
TEST(reports, status_strings) {
    const std::string long_request(5000, 'm');
    struct {
        std::string input;
        std::string reply;
    } const cases[] = {
        {"\033P$qm\033\\", "\033P1$r0m\033\\"},
        {"\033[1;4;31;42m\033P$qm\033\\", "\033P1$r0;1;4;31;42m\033\\"},
        {"\033[2;3;5;7;8;9;21;95;104m\033P$qm\033\\", "\033P1$r0;2;3;5;7;8;9;21;95;104m\033\\"},
        {"\033[38;5;196;48;2;1;2;3m\033P$qm\a", "\033P1$r0;38;5;196;48:2::1:2:3m\033\\"},
        {"\033P$qr\033\\", "\033P1$r1;25r\033\\"},
        {"\033[5;10r\033P$qr\033\\", "\033P1$r5;10r\033\\"},
        {"\033P$q q\033\\", "\033P1$r1 q\033\\"},
        {"\033[4 q\033P$q q\033\\", "\033P1$r4 q\033\\"},
        {"\033[4 q\033[0 q\033P$q q\033\\", "\033P1$r1 q\033\\"},
        {"\033[4q\033[7 q\033P$q q\033\\", "\033P1$r1 q\033\\"}, // not DECSCUSR, no style 7
        {"\033P$q\"p\033\\", "\033P0$r\033\\"},
        {"\033P$qs\033\\", "\033P0$r\033\\"},
        {"\033P$q\033\\", "\033P0$r\033\\"},
        // Other requests and strings get no answer, nor does one cut short.
        {"\033P+q544e\033\\", ""},
        {"\033_$qm\033\\", ""},
        {"\033P$qm\030", ""},
        {"\033P$q" + long_request + "\033\\", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 40));
        screen_harness h;
        h.feed(c.input);
        EXPECT_EQ(h.replies(), c.reply);
        EXPECT_EQ(h.text(), "");
    }
    screen_harness h;
    h.parser.set_default_cursor_style(5);
    h.feed("\033P$q q\033\\");
    EXPECT_EQ(h.replies(), "\033P1$r5 q\033\\");
}

} // namespace
