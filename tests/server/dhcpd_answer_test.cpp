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

    std::optional<dhcp::message> send(const bytes& packet, std::int64_t now = start_time,
                                      std::span<const dhcp::own_address> own = own_self) {
        return server_.answer(packet, own, now);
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

// Where the boot file comes from: siaddr and option 66 name this machine or
// the pool's TFTP server, option 67 follows only when the client asks for
// it, and a pool without a boot file names no server at all.
TEST_F(dhcpd_answers, boot_file_names_its_tftp_server) {
    const bytes asks_for_67 = option(dhcp::opt_parameter_list, {1, 3, 66, 67});
    const bytes no_67 = option(dhcp::opt_parameter_list, {1, 3});
    // 53, 54, 51, 3 and 1 come first: 27 bytes.
    const bytes head{53, 1, 2, 54, 4, 198, 18, 0, 1, 51, 4, 0, 0, 2, 88};
    const struct {
        const char* name;
        std::string boot_file;
        std::uint32_t tftp_server;
        bytes asked;
        std::uint32_t siaddr;
        bytes after_subnet; // the options after option 1, the end option included
    } cases[] = {
        {"this machine", "boot.img", 0, asks_for_67, self, {66,  10,  '1', '9', '8', '.', '1', '8',
                                                            '.', '0', '.', '1', 67,  8,   'b', 'o',
                                                            'o', 't', '.', 'i', 'm', 'g', 255}},
        {"its own TFTP server",
         "boot.img",
         0xC6120002,
         no_67,
         0xC6120002,
         {66, 10, '1', '9', '8', '.', '1', '8', '.', '0', '.', '2', 255}},
        {"no boot file", "", 0xC6120002, asks_for_67, 0, {255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.pools = test_pools(2);
        settings_.pools[0].boot_file = c.boot_file;
        settings_.pools[0].tftp_server = c.tftp_server;
        server_.configure(settings_);
        const auto offer = send(client_message(dhcp::discover, mac_a, {c.asked}));
        ASSERT_TRUE(offer);
        ASSERT_EQ(offer->size(), dhcp::message_size);
        EXPECT_EQ(dhcp::read32(*offer, dhcp::off_siaddr), c.siaddr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*offer)[dhcp::off_file])),
                  c.boot_file);
        bytes expected = head;
        const bytes router_and_subnet{3, 4, 198, 18, 0, 1, 1, 4, 255, 255, 255, 0};
        expected.insert(expected.end(), router_and_subnet.begin(), router_and_subnet.end());
        expected.insert(expected.end(), c.after_subnet.begin(), c.after_subnet.end());
        EXPECT_EQ(bytes(offer->begin() + dhcp::off_options,
                        offer->begin() + dhcp::off_options + expected.size()),
                  expected);
        EXPECT_TRUE(std::all_of(offer->begin() + dhcp::off_options + expected.size(), offer->end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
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

// A device with addresses on several subnets answers as the one on the
// client's, and takes a server identifier of any of them as its own.
TEST_F(dhcpd_answers, several_addresses_answer_from_the_clients_subnet) {
    const std::vector<dhcp::own_address> own{
        {0x0A090001, 0xFFFFFF00}, {0xC6130001, 0xFFFF0000}, {self, 0xFFFFFF00}};
    const auto offer = send(client_message(dhcp::discover, mac_a, {}), start_time, own);
    ASSERT_TRUE(offer);
    EXPECT_EQ(dhcp::find_u32(*offer, dhcp::opt_server_id), self);
    EXPECT_EQ(dhcp::read32(*offer, dhcp::off_siaddr), self);
    const auto ack =
        send(client_message(dhcp::request, mac_a, {option32(50, first), option32(54, 0x0A090001)}),
             start_time, own);
    ASSERT_TRUE(ack) << "another of its own addresses is still this server";
    EXPECT_EQ(dhcp::find_u32(*ack, dhcp::opt_server_id), self);

    EXPECT_EQ(dhcp::address_for(own, 0x0A0900FE), 0x0A090001u);
    EXPECT_EQ(dhcp::address_for(own, 0xC613FF01), 0xC6130001u);
    EXPECT_EQ(dhcp::address_for(own, 0x01020304), 0x0A090001u) << "no subnet: the first";
    EXPECT_EQ(send(client_message(dhcp::discover, mac_b), start_time, {}), std::nullopt);
    EXPECT_TRUE(log_.has("Failed to get self address!"));
}

TEST_F(dhcpd_answers, empty_pool_offers_nothing) {
    dhcp_pool empty;
    empty.start_ip = first;
    settings_.pools = {empty};
    server_.configure(settings_);
    EXPECT_EQ(send(client_message(dhcp::discover, mac_a)), std::nullopt);
}
