// Bytes typed as hex in the chat window's Send hex field.

#include "app/hex_bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(HexBytes, ReadsPairsRunTogetherOrApart) {
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"0A 1B ff", "\x0a\x1b\xff"},
        {"0a1bff", "\x0a\x1b\xff"},
        {"0a,1b,ff", "\x0a\x1b\xff"},
        {"0a:1b:FF", "\x0a\x1b\xff"},
        {"  0A ,  1B\t:ff  ", "\x0a\x1b\xff"},
        {"0x0A 0x1b", "\x0a\x1b"},
        {"A 1 f", "\x0a\x01\x0f"},
        {"00 00", std::string(2, '\0')},
        {"7e", "~"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> bytes = parse_hex_bytes(c.text);
        ASSERT_TRUE(bytes) << c.text;
        EXPECT_EQ(*bytes, c.bytes) << c.text;
    }
}

TEST(HexBytes, RefusesAnythingElseAndNamesTheBadGroup) {
    const struct {
        const char* text;
        const char* bad;
    } cases[] = {
        {"0a 1g", "1g"}, {"0a1", "0a1"},  {"hello", "hello"}, {"0a;1b", "0a;1b"},
        {"0x", "0x"},    {"0a -1", "-1"}, {"", ""},           {" , : ", ""},
    };
    for (const auto& c : cases) {
        std::string bad = "unset";
        EXPECT_FALSE(parse_hex_bytes(c.text, &bad)) << c.text;
        EXPECT_EQ(bad, c.bad) << c.text;
    }
}

} // namespace
