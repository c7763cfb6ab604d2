// The DHCP server's answers without sockets: the server is configured and
// fed client messages with a clock of the test's own.

#include "dhcp_fixture.h"
#include "server/dhcpd.h"

#include <gtest/gtest.h>

using namespace dhcp_test;

namespace {

constexpr std::int64_t start_time = 1700000000; // any moment will do

class dhcpd_answers : public testing::Test {
  protected:
    void SetUp() override {
        settings_.log_level = level_debug;
        settings_.pools = test_pools(2);
        server_.configure(settings_);
    }

    std::optional<dhcp::message> send(const bytes& packet, std::int64_t now = start_time) {
        return server_.answer(packet, self, now);
    }
    // The address the server offers and then acknowledges to `mac`.
    std::optional<std::uint32_t> lease(const dhcp::mac_address& mac,
                                       std::int64_t now = start_time) {
        const auto offer = send(client_message(dhcp::discover, mac), now);
        if (!offer) return std::nullopt;
        const std::uint32_t ip = dhcp::read32(*offer, dhcp::off_yiaddr);
        if (!send(client_message(dhcp::request, mac, {option32(50, ip), option32(54, self)}), now))
            return std::nullopt;
        return ip;
    }
    std::vector<std::uint32_t> leased_addresses() const {
        std::vector<std::uint32_t> addresses;
        for (const dhcp_lease_view& view : server_.lease_snapshot())
            addresses.push_back(view.ip);
        return addresses;
    }

    log_capture log_{"dhcpd"};
    dhcpd_param settings_;
    dhcpd server_;
};

std::uint8_t type_of(const dhcp::message& reply) {
    return (*dhcp::find_option(reply, dhcp::opt_message_type))[0];
}

} // namespace

TEST_F(dhcpd_answers, discover_is_offered_the_first_free_address_with_the_pool_options) {
    const auto offer = send(client_message(dhcp::discover, mac_a));
    ASSERT_TRUE(offer);
    EXPECT_EQ(type_of(*offer), dhcp::offer);
    EXPECT_EQ(dhcp::read32(*offer, dhcp::off_yiaddr), first);
    EXPECT_EQ(dhcp::find_u32(*offer, dhcp::opt_server_id), self);
    EXPECT_EQ(dhcp::find_u32(*offer, dhcp::opt_lease_time), 600u);
    EXPECT_EQ(dhcp::find_u32(*offer, dhcp::opt_router), self);
    EXPECT_EQ(dhcp::find_u32(*offer, dhcp::opt_subnet), 0xFFFFFF00u);
    EXPECT_STREQ(reinterpret_cast<const char*>(&(*offer)[dhcp::off_file]), "boot.img");
}

TEST_F(dhcpd_answers, request_confirms_and_later_renews_the_offered_address) {
    ASSERT_EQ(lease(mac_a), first);
    EXPECT_TRUE(log_.has("IP 198.18.0.100 is allocated to 02:00:00:00:00:0A"));
    const auto ack = send(client_message(dhcp::request, mac_a, {}, first), start_time + 60);
    ASSERT_TRUE(ack) << "a renewal names its address in ciaddr";
    EXPECT_EQ(type_of(*ack), dhcp::ack);
    EXPECT_TRUE(log_.has("IP 198.18.0.100 is renewed for 02:00:00:00:00:0A"));
    const auto views = server_.lease_snapshot();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].allocated, start_time);
    EXPECT_EQ(views[0].renewed, start_time + 60);
}

TEST_F(dhcpd_answers, addresses_go_to_one_client_each_until_the_pool_is_used_up) {
    EXPECT_EQ(lease(mac_a), first);
    EXPECT_EQ(lease(mac_b), first + 1);
    EXPECT_EQ(lease(mac_a), first) << "a known client keeps its address";
    EXPECT_EQ(send(client_message(dhcp::discover, {2, 0, 0, 0, 0, 0x0c})), std::nullopt);
    EXPECT_TRUE(log_.has("There is no free address!"));
}

TEST_F(dhcpd_answers, static_binding_gets_its_address_whatever_it_asks_for) {
    const auto offer = send(client_message(dhcp::discover, mac_s, {option32(50, first + 1)}));
    ASSERT_TRUE(offer);
    EXPECT_EQ(dhcp::read32(*offer, dhcp::off_yiaddr), fixed);
    EXPECT_EQ(dhcp::find_u32(*offer, dhcp::opt_lease_time), 172800u);
    EXPECT_EQ(lease(mac_s), fixed);
}

TEST_F(dhcpd_answers, requested_address_is_given_when_free_and_in_a_dynamic_pool) {
    const struct {
        std::uint32_t requested;
        std::uint32_t offered;
    } cases[] = {{first + 1, first + 1}, {fixed, first}, {self, first}, {0, first}};
    for (const auto& c : cases) {
        server_.configure(settings_);
        const auto offer = send(client_message(dhcp::discover, mac_a, {option32(50, c.requested)}));
        ASSERT_TRUE(offer);
        EXPECT_EQ(dhcp::read32(*offer, dhcp::off_yiaddr), c.offered) << c.requested;
    }
}

TEST_F(dhcpd_answers, requests_that_cannot_be_met_get_no_answer) {
    EXPECT_EQ(send(client_message(dhcp::request, mac_a, {option32(50, first)})), std::nullopt);
    EXPECT_TRUE(log_.has("There is no lease for the request!"));
    ASSERT_TRUE(send(client_message(dhcp::discover, mac_a)));
    EXPECT_EQ(send(client_message(dhcp::request, mac_a)), std::nullopt);
    EXPECT_TRUE(log_.has("There is no requested IP!"));
    EXPECT_EQ(send(client_message(dhcp::request, mac_a, {option32(50, first + 1)})), std::nullopt);
    EXPECT_TRUE(log_.has("This IP can't be allocated to the client!"));
}

TEST_F(dhcpd_answers, restart_forgets_the_dynamic_leases) {
    ASSERT_EQ(lease(mac_a), first);
    server_.configure(settings_);
    EXPECT_EQ(leased_addresses(), std::vector<std::uint32_t>{fixed});
    EXPECT_EQ(send(client_message(dhcp::request, mac_a, {}, first)), std::nullopt);
}

TEST_F(dhcpd_answers, release_frees_only_the_clients_own_dynamic_address) {
    ASSERT_EQ(lease(mac_a), first);
    ASSERT_EQ(lease(mac_s), fixed);
    const bytes own = option32(54, self);
    send(client_message(dhcp::release, mac_a, {}, first));
    send(client_message(dhcp::release, mac_a, {own}, first + 1));
    send(client_message(dhcp::release, mac_s, {own}, fixed));
    EXPECT_EQ(leased_addresses(), (std::vector<std::uint32_t>{first, fixed}))
        << "without a server id, with another address, or static: kept";
    EXPECT_EQ(send(client_message(dhcp::release, mac_a, {own}, first)), std::nullopt);
    EXPECT_TRUE(log_.has("Released IP 198.18.0.100 from 02:00:00:00:00:0A"));
    EXPECT_EQ(leased_addresses(), std::vector<std::uint32_t>{fixed});
}

TEST_F(dhcpd_answers, malformed_or_foreign_messages_are_logged_and_dropped) {
    auto with = [](bytes packet, std::size_t at, std::uint8_t value) {
        packet[at] = value;
        return packet;
    };
    const bytes discover = client_message(dhcp::discover, mac_a);
    auto header_and = [&](const bytes& options) {
        bytes packet(discover.begin(), discover.begin() + dhcp::header_size);
        packet.insert(packet.end(), options.begin(), options.end());
        return packet;
    };
    const struct {
        bytes packet;
        const char* logged;
    } cases[] = {
        {bytes(discover.begin(), discover.begin() + 239), "Invalid packet length 239!"},
        {bytes{}, "Invalid packet length 0!"},
        {with(discover, dhcp::off_hlen, 16), "Invalid hardware address length 16"},
        {with(discover, dhcp::off_op, 2), "Invalid operation code 2"},
        {client_message(dhcp::request, mac_a, {option32(54, self + 1), option32(50, first)}),
         "Received a DHCP packet meant for another server!"},
        {bytes(discover.begin(), discover.begin() + 240), "The message type option is missing!"},
        {client_message(0, mac_a, {option(53, {})}), "The message type option is missing!"},
        {header_and({53, 9, 1}), "The message type option is missing!"},
        {client_message(8, mac_a), "Invalid operation!"},
    };
    for (const auto& c : cases) {
        log_.clear();
        EXPECT_EQ(send(c.packet), std::nullopt) << c.logged;
        EXPECT_TRUE(log_.has(c.logged)) << c.logged;
    }
    EXPECT_EQ(leased_addresses(), std::vector<std::uint32_t>{fixed});
}

TEST_F(dhcpd_answers, empty_pool_offers_nothing) {
    dhcp_pool empty;
    empty.start_ip = first;
    settings_.pools = {empty};
    server_.configure(settings_);
    EXPECT_EQ(send(client_message(dhcp::discover, mac_a)), std::nullopt);
}
