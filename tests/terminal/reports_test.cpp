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

} // namespace
