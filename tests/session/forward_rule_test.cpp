// Forwarding rules read from OpenSSH's option syntax, and the SOCKS
// handshake of dynamic rules.

#include "session/forward_rule.h"
#include "session/socks.h"

#include <gtest/gtest.h>

namespace {

struct parse_case {
    forward_kind kind;
    const char* text;
    std::optional<forward_rule> expected;
    const char* written; // the rule written back; null when it is `text`
};

TEST(ForwardRule, ParsesOpenSshSyntax) {
    using enum forward_kind;
    const std::vector<parse_case> cases = {
        {local, "8080:localhost:80", forward_rule{local, "", 8080, "localhost", 80}, nullptr},
        {local, "0.0.0.0:8080:db:5432", forward_rule{local, "0.0.0.0", 8080, "db", 5432}, nullptr},
        {local, "*:8080:db:5432", forward_rule{local, "*", 8080, "db", 5432}, nullptr},
        // An empty bind address means every address, as in ssh.
        {local, ":8080:db:5432", forward_rule{local, "*", 8080, "db", 5432}, "*:8080:db:5432"},
        {local, "[::1]:8080:[fe80::1%eth0]:80",
         forward_rule{local, "::1", 8080, "fe80::1%eth0", 80}, nullptr},
        {remote, "9000:127.0.0.1:22", forward_rule{remote, "", 9000, "127.0.0.1", 22}, nullptr},
        {remote, "gw:9000:[::1]:22", forward_rule{remote, "gw", 9000, "::1", 22}, nullptr},
        {dynamic, "1080", forward_rule{dynamic, "", 1080, "", 0}, nullptr},
        {dynamic, "[::]:1080", forward_rule{dynamic, "::", 1080, "", 0}, nullptr},
        {local, "65535:h:1", forward_rule{local, "", 65535, "h", 1}, nullptr},
        // Malformed.
        {local, "", std::nullopt, nullptr},
        {local, "8080", std::nullopt, nullptr},
        {local, "8080:host", std::nullopt, nullptr},
        {local, "a:b:c:d:e", std::nullopt, nullptr},
        {local, "0:host:80", std::nullopt, nullptr},
        {local, "65536:host:80", std::nullopt, nullptr},
        {local, "80x:host:80", std::nullopt, nullptr},
        {local, "-1:host:80", std::nullopt, nullptr},
        {local, "8080::80", std::nullopt, nullptr},
        {local, "8080:ho st:80", std::nullopt, nullptr},
        {local, "[::1:8080:h:80", std::nullopt, nullptr},
        {local, "x[::1]:8080:h:80", std::nullopt, nullptr},
        {local, "[::1]x:8080:h:80", std::nullopt, nullptr},
        {local, "::1:8080:h:80", std::nullopt, nullptr},
        {dynamic, "1080:host:80", std::nullopt, nullptr},
        {remote, "9000", std::nullopt, nullptr},
    };
    for (const parse_case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<forward_rule> rule = parse_forward(c.kind, c.text);
        EXPECT_EQ(rule, c.expected);
        if (!rule) continue;
        EXPECT_EQ(forward_text(*rule), c.written ? c.written : c.text);
        EXPECT_EQ(parse_forward_option(forward_option(*rule)), rule);
    }
    EXPECT_EQ(forward_option(*parse_forward(remote, "9000:h:22")), "-R 9000:h:22");
    EXPECT_EQ(parse_forward_option("-Q 8080:h:80"), std::nullopt);
    EXPECT_EQ(parse_forward_option("-L"), std::nullopt);
}

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int v : values)
        text += static_cast<char>(v);
    return text;
}

struct socks_case {
    const char* what;
    std::string request; // fed one byte at a time
    socks_handshake::outcome outcome;
    std::string reply; // everything answered before the connection is tried
    std::string host;
    std::uint16_t port;
};

TEST(Socks, AnswersConnectAndRefusesTheRest) {
    using enum socks_handshake::outcome;
    const std::string no_auth = bytes({5, 0});
    const std::vector<socks_case> cases = {
        {"SOCKS4", bytes({4, 1, 0, 80, 10, 0, 0, 7}) + "user" + bytes({0}), connect, "", "10.0.0.7",
         80},
        {"SOCKS4a", bytes({4, 1, 0x1F, 0x90, 0, 0, 0, 1, 0}) + "web.example" + bytes({0}), connect,
         "", "web.example", 8080},
        {"SOCKS4 BIND", bytes({4, 2, 0, 80, 10, 0, 0, 7, 0}), refuse,
         bytes({0, 0x5B, 0, 0, 0, 0, 0, 0}), "10.0.0.7", 80},
        {"SOCKS5 name", bytes({5, 2, 2, 0, 5, 1, 0, 3, 4}) + "host" + bytes({0, 22}), connect,
         no_auth, "host", 22},
        {"SOCKS5 IPv4", bytes({5, 1, 0, 5, 1, 0, 1, 127, 0, 0, 1, 1, 0}), connect, no_auth,
         "127.0.0.1", 256},
        {"SOCKS5 IPv6",
         bytes({5, 1, 0, 5, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 80}),
         connect, no_auth, "::1", 80},
        {"SOCKS5 without no-authentication", bytes({5, 1, 2}), refuse, bytes({5, 0xFF}), "", 0},
        {"SOCKS5 UDP ASSOCIATE", bytes({5, 1, 0, 5, 3, 0, 1, 0, 0, 0, 0, 0, 0}), refuse,
         no_auth + bytes({5, 7, 0, 1, 0, 0, 0, 0, 0, 0}), "", 0},
        {"SOCKS5 unknown address type", bytes({5, 1, 0, 5, 1, 0, 9}), refuse,
         no_auth + bytes({5, 8, 0, 1, 0, 0, 0, 0, 0, 0}), "", 0},
        {"SOCKS5 empty name", bytes({5, 1, 0, 5, 1, 0, 3, 0, 0, 80}), refuse,
         no_auth + bytes({5, 8, 0, 1, 0, 0, 0, 0, 0, 0}), "", 0},
        {"not SOCKS", "G", refuse, "", "", 0},
        {"SOCKS4 endless user id", bytes({4, 1, 0, 80, 1, 2, 3, 4}) + std::string(256, 'u'), refuse,
         bytes({0, 0x5B, 0, 0, 0, 0, 0, 0}), "", 0},
    };
    for (const socks_case& c : cases) {
        SCOPED_TRACE(c.what);
        socks_handshake socks;
        socks_handshake::step step;
        std::string reply;
        std::size_t fed = 0;
        while (fed < c.request.size() && step.next == more) {
            step = socks.feed(c.request.substr(fed++, 1));
            reply += step.reply;
        }
        EXPECT_EQ(fed, c.request.size()) << "decided before the request ended";
        EXPECT_EQ(step.next, c.outcome);
        EXPECT_EQ(reply, c.reply);
        if (c.outcome != connect) continue;
        EXPECT_EQ(socks.host(), c.host);
        EXPECT_EQ(socks.port(), c.port);
    }
}

// Everything in one read: the greeting's answer comes with the decision,
// and bytes the client sent ahead belong to the connection.
TEST(Socks, APipelinedRequestKeepsTheBytesBehindIt) {
    socks_handshake socks;
    const auto step = socks.feed(bytes({5, 1, 0, 5, 1, 0, 3, 1, 'h', 0, 80}) + "GET /");
    EXPECT_EQ(step.next, socks_handshake::outcome::connect);
    EXPECT_EQ(step.reply, bytes({5, 0}));
    EXPECT_EQ(socks.leftover(), "GET /");
    EXPECT_EQ(socks.granted(), bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(socks.failed(), bytes({5, 5, 0, 1, 0, 0, 0, 0, 0, 0}));
}

} // namespace
