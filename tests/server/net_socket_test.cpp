// The socket wrapper: refusals without side effects, time-limited receives,
// the readiness wait with its limit of 64 sockets, addresses and interfaces.

#include "server/net_socket.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

sockaddr_in loopback(std::uint16_t port = 0) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

double seconds_since(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

} // namespace

TEST(net_socket, refuses_transfers_in_the_wrong_state) {
    net_socket closed;
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(closed.receive(buffer, sizeof buffer, 100), -1);
    EXPECT_EQ(closed.send("a", 1), -1);
    net_socket stream;
    ASSERT_TRUE(stream.create(net_socket::stream));
    EXPECT_EQ(stream.state(), net_socket::open);
    EXPECT_EQ(stream.receive(buffer, sizeof buffer, 100), -1) << "not connected";
    EXPECT_EQ(buffer[0], 'x');
    net_socket datagram;
    ASSERT_TRUE(datagram.create(net_socket::datagram));
    EXPECT_EQ(datagram.send("a", 1), -1) << "neither a target nor a remote";
    EXPECT_TRUE(datagram.close());
    EXPECT_EQ(datagram.handle(), -1);
    EXPECT_EQ(datagram.kind(), net_socket::none);
}

TEST(net_socket, receive_waits_up_to_its_limit_and_reports_the_sender) {
    net_socket server;
    ASSERT_TRUE(server.bind_to(net_socket::datagram, loopback()));
    char buffer[16];
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(server.receive(buffer, sizeof buffer, 300), 0);
    EXPECT_NEAR(seconds_since(begin), 0.3, 0.15);

    net_socket client;
    ASSERT_TRUE(client.create(net_socket::datagram, "127.0.0.1", ntohs(server.local->sin_port)));
    EXPECT_EQ(client.send("hello", 5), 5);
    sockaddr_in from{};
    EXPECT_EQ(server.receive(buffer, sizeof buffer, -1, &from), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
}

TEST(net_socket, wait_with_no_sockets_returns_after_the_limit) {
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(net_socket::wait({}, {}, 200000), 0);
    EXPECT_NEAR(seconds_since(begin), 0.2, 0.1);
}

TEST(net_socket, wait_watches_only_the_first_64_sockets_of_a_list) {
    std::vector<std::unique_ptr<net_socket>> sockets;
    std::vector<net_socket*> list;
    for (int i = 0; i < 65; ++i) {
        sockets.push_back(std::make_unique<net_socket>());
        ASSERT_TRUE(sockets.back()->bind_to(net_socket::datagram, loopback()));
        list.push_back(sockets.back().get());
    }
    list.push_back(list[0]); // a repeat takes no place of its own
    net_socket sender;
    ASSERT_TRUE(sender.create(net_socket::datagram));
    for (net_socket* target : {list[0], list[63], list[64]})
        ASSERT_EQ(sender.send("x", 1, &*target->local), 1);
    EXPECT_EQ(net_socket::wait(list, {}, 500000), 2);
    EXPECT_EQ(list[0]->ready(), net_socket::readable);
    EXPECT_EQ(list[63]->ready(), net_socket::readable);
    EXPECT_EQ(list[64]->ready(), 0u) << "the 65th socket is not watched";
    EXPECT_EQ(list[1]->ready(), 0u);
}

TEST(net_socket, addresses_resolve_parse_and_print) {
    const auto address = resolve_address(net_socket::datagram, "127.0.0.1", 69);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->sin_port, htons(69));
    EXPECT_EQ(resolve_address(net_socket::stream, "no-such-host.invalid", 1), std::nullopt);
    EXPECT_EQ(parse_ipv4("192.168.1.20"), 0xC0A80114u);
    EXPECT_EQ(parse_ipv4("0.0.0.0"), 0u);
    for (const char* bad : {"", "1.2.3", "1.2.3.256", "host", " 1.2.3.4"})
        EXPECT_EQ(parse_ipv4(bad), std::nullopt) << bad;
    EXPECT_EQ(format_ipv4(0xC0A80114u), "192.168.1.20");
}

TEST(net_socket, interface_list_holds_the_loopback) {
    std::array<interface_info, 100> interfaces;
    const int count = list_interfaces(interfaces);
    ASSERT_GE(count, 1);
    bool loopback_seen = false;
    for (int i = 0; i < count; ++i)
        if (interfaces[i].loopback) {
            loopback_seen = true;
            EXPECT_EQ(interfaces[i].address, htonl(INADDR_LOOPBACK));
            EXPECT_EQ(interfaces[i].netmask, htonl(0xFF000000u));
        }
    EXPECT_TRUE(loopback_seen);
    EXPECT_EQ(list_interfaces(std::span<interface_info>(interfaces.data(), 0)), 0);
}
