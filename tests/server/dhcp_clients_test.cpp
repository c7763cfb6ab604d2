// The DHCP server against busybox udhcpc and a scripted client, each in a
// network namespace of the test's own joined to the server's by a veth
// pair. Needs root; skipped when the namespaces cannot be made.

#include "dhcp_fixture.h"
#include "netns_fixture.h"
#include "server/dhcpd.h"
#include "server/tftpd.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/socket.h>

using namespace dhcp_test;
using namespace std::chrono_literals;

namespace {

// What udhcpc hands its script once it is bound: "name=value" lines.
using lease_report = std::map<std::string, std::string>;

class dhcp_clients : public testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "network namespaces need root";
        if (!net_.ready()) GTEST_SKIP() << "network namespaces cannot be made here";
        if (test_support::run_to_end({"busybox", "udhcpc", "--help"}) < 0)
            GTEST_SKIP() << "busybox udhcpc is not installed";
        ASSERT_TRUE(temp_.made());
        folder_ = temp_.string();
        settings_.interface = self;
        settings_.log_level = level_debug;
        settings_.pools = test_pools(10);
        start();
    }
    void TearDown() override { server_.stop(); }

    void start() {
        bool started = false;
        ASSERT_TRUE(net_.in_server([&] { started = server_.start(settings_); }));
        ASSERT_TRUE(started);
    }

    // The command line of udhcpc on the client's link; its script writes
    // what it was given, once bound, to `out`.
    std::vector<std::string> udhcpc_command(const std::filesystem::path& out) {
        const std::filesystem::path script = folder_ / ("script" + std::to_string(++runs_));
        std::ofstream(script) << "#!/bin/sh\n[ \"$1\" = bound ] || exit 0\n"
                              // A RELEASE goes out from the leased address.
                              << "ip addr add \"$ip/24\" dev \"$interface\"\n"
                              << "for v in ip subnet router lease boot_file siaddr tftp bootfile "
                              << "serverid; do\n"
                              << "  eval echo \"$v=\\$$v\"\ndone > " << out << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Options 66 and 67 come only when asked for.
        return {"ip", "netns", "exec", net_.client(), "busybox", "udhcpc",       "-f",
                "-n", "-t",    "3",    "-T",          "1",       "-i",           net_.client_link(),
                "-O", "tftp",  "-O",   "bootfile",    "-s",      script.string()};
    }

    static lease_report read_report(const std::filesystem::path& out) {
        lease_report report;
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);)
            if (const auto equals = line.find('='); equals != std::string::npos)
                report[line.substr(0, equals)] = line.substr(equals + 1);
        return report;
    }

    // Runs udhcpc as `mac` until it is bound and quits; what it was given,
    // empty when it got nothing.
    lease_report udhcpc(const dhcp::mac_address& mac) {
        if (!net_.set_client_mac(dhcp::format_mac(mac))) return {};
        const std::filesystem::path out = folder_ / ("lease" + std::to_string(runs_ + 1));
        std::vector<std::string> argv = udhcpc_command(out);
        argv.push_back("-q");
        test_support::run_to_end(argv);
        return read_report(out);
    }

    std::vector<std::uint32_t> leased_addresses() const {
        std::vector<std::uint32_t> addresses;
        for (const dhcp_lease_view& view : server_.lease_snapshot())
            addresses.push_back(view.ip);
        return addresses;
    }

    netns_test::namespace_pair net_;
    log_capture log_{"dhcpd"};
    test_support::temp_folder temp_{"vantrel-dhcp"};
    std::filesystem::path folder_;
    int runs_ = 0;
    dhcpd_param settings_;
    dhcpd server_;
};

// A socket on port 68 of the client's link in the client namespace, made
// and used on one thread that stays there.
class scripted_client {
  public:
    explicit scripted_client(const netns_test::namespace_pair& net) : net_(net) {}

    // Sends `packet` to 255.255.255.255:67 and returns the first reply
    // within `limit`.
    std::optional<bytes> exchange(const bytes& packet, std::chrono::milliseconds limit) {
        std::optional<bytes> reply;
        net_.in_client([&] {
            net_socket socket;
            if (!socket.create(net_socket::datagram)) return;
            const std::string& link = net_.client_link();
            sockaddr_in own{};
            own.sin_family = AF_INET;
            own.sin_port = htons(dhcpd::client_port);
            if (setsockopt(socket.handle(), SOL_SOCKET, SO_BINDTODEVICE, link.c_str(),
                           static_cast<socklen_t>(link.size() + 1)) != 0 ||
                bind(socket.handle(), reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0)
                return;
            socket.remote = sockaddr_in{};
            socket.remote->sin_family = AF_INET;
            socket.remote->sin_addr.s_addr = htonl(INADDR_BROADCAST);
            socket.remote->sin_port = htons(dhcpd::server_port);
            if (socket.send(packet.data(), packet.size()) != static_cast<int>(packet.size()))
                return;
            std::uint8_t buffer[1500];
            const int count =
                socket.receive(buffer, sizeof buffer, static_cast<int>(limit.count()));
            if (count > 0) reply = bytes(buffer, buffer + count);
        });
        return reply;
    }

  private:
    const netns_test::namespace_pair& net_;
};

} // namespace

TEST_F(dhcp_clients, udhcpc_gets_pool_addresses_and_the_static_binding) {
    const lease_report a = udhcpc(mac_a);
    EXPECT_EQ(a, (lease_report{{"ip", "198.18.0.100"},
                               {"subnet", "255.255.255.0"},
                               {"router", "198.18.0.1"},
                               {"lease", "600"},
                               {"boot_file", "boot.img"},
                               {"siaddr", "198.18.0.1"},
                               {"tftp", "198.18.0.1"},
                               {"bootfile", "boot.img"},
                               {"serverid", "198.18.0.1"}}));
    EXPECT_TRUE(log_.has("IP 198.18.0.100 is allocated to 02:00:00:00:00:0A"));
    EXPECT_EQ(udhcpc(mac_b)["ip"], "198.18.0.101");
    const lease_report s = udhcpc(mac_s);
    EXPECT_EQ(s.at("ip"), "198.18.0.200");
    EXPECT_EQ(s.at("lease"), "172800");
    EXPECT_EQ(s.at("siaddr"), "") << "no boot file, no TFTP server";
    EXPECT_EQ(s.at("tftp"), "");
    EXPECT_EQ(leased_addresses(), (std::vector<std::uint32_t>{first, first + 1, fixed}));
}

TEST_F(dhcp_clients, udhcpc_is_sent_to_the_pools_own_tftp_server) {
    server_.stop();
    settings_.pools[0].tftp_server = 0xC6120007;
    start();
    const lease_report a = udhcpc(mac_a);
    EXPECT_EQ(a.at("siaddr"), "198.18.0.7");
    EXPECT_EQ(a.at("tftp"), "198.18.0.7");
    EXPECT_EQ(a.at("serverid"), "198.18.0.1");
}

// What a board's boot loader does: take the lease, then fetch the boot
// file from the server the lease names.
TEST_F(dhcp_clients, udhcpc_lease_leads_tftp_to_the_boot_file) {
    if (test_support::run_to_end({"tftp", "-V"}) < 0) GTEST_SKIP() << "tftp-hpa is not installed";
    const std::filesystem::path served = folder_ / "served";
    std::filesystem::create_directory(served);
    std::string image(300000, '\0');
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 31 + i / 509);
    std::ofstream(served / "boot.img", std::ios::binary) << image;
    tftpd_param tftp_settings;
    tftp_settings.interface = self;
    tftp_settings.download_folders.choose(served.string());
    tftpd tftp;
    bool started = false;
    ASSERT_TRUE(net_.in_server([&] { started = tftp.start(tftp_settings); }));
    ASSERT_TRUE(started);

    const lease_report a = udhcpc(mac_a);
    ASSERT_EQ(a.at("boot_file"), "boot.img");
    const std::filesystem::path fetched = folder_ / "fetched.img";
    const test_support::run_result got = test_support::run_with_output(
        {"ip", "netns", "exec", net_.client(), "tftp", "-m", "binary", a.at("siaddr"), "-c", "get",
         a.at("boot_file"), fetched.string()},
        folder_);
    EXPECT_EQ(got.status, 0) << got.output;
    std::ifstream in(fetched, std::ios::binary);
    const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(back == image) << back.size() << " bytes fetched";
    tftp.stop();
}

// A card with a second address and a labelled alias is served through one
// socket on the card, and the lease names the address on its own subnet.
TEST_F(dhcp_clients, a_device_with_several_addresses_and_an_alias_is_served) {
    server_.stop();
    ASSERT_TRUE(net_.add_server_address("198.18.2.1/24"));
    ASSERT_TRUE(net_.add_server_address("198.18.1.1/24", "boot"));
    dhcp_pool aliased = settings_.pools[0];
    aliased.start_ip = 0xC6120164; // 198.18.1.100
    aliased.router = 0xC6120101;
    settings_.pools = {aliased};
    settings_.interface = 0; // every device of the namespace
    start();
    const lease_report a = udhcpc(mac_a);
    EXPECT_EQ(a.at("ip"), "198.18.1.100");
    EXPECT_EQ(a.at("serverid"), "198.18.1.1");
    EXPECT_EQ(a.at("siaddr"), "198.18.1.1");
}

TEST_F(dhcp_clients, udhcpc_release_frees_the_address) {
    ASSERT_TRUE(net_.set_client_mac(dhcp::format_mac(mac_a)));
    const std::filesystem::path out = folder_ / "lease";
    test_support::child_process client(udhcpc_command(out));
    ASSERT_TRUE(
        test_support::wait_until([&] { return read_report(out).contains("serverid"); }, 10s));
    EXPECT_EQ(read_report(out)["ip"], "198.18.0.100");
    // udhcpc releases its lease on SIGUSR2 and keeps running.
    ASSERT_TRUE(client.signal(SIGUSR2));
    EXPECT_TRUE(test_support::wait_until([&] {
        return log_.has("Released IP 198.18.0.100 from 02:00:00:00:00:0A");
    })) << log_.text();
    EXPECT_EQ(leased_addresses(), std::vector<std::uint32_t>{fixed});
}

TEST_F(dhcp_clients, requests_for_another_server_or_without_a_lease_get_no_answer) {
    scripted_client client(net_);
    const auto offer = client.exchange(client_message(dhcp::discover, mac_a), 3000ms);
    ASSERT_TRUE(offer) << "the scripted client hears the server";
    EXPECT_EQ(dhcp::read32(*offer, dhcp::off_yiaddr), first);

    const bytes foreign =
        client_message(dhcp::request, mac_a, {option32(50, first), option32(54, self + 8)});
    EXPECT_EQ(client.exchange(foreign, 1000ms), std::nullopt);
    EXPECT_TRUE(log_.has("Received a DHCP packet meant for another server!"));

    const bytes own =
        client_message(dhcp::request, mac_a, {option32(50, first), option32(54, self)});
    const auto ack = client.exchange(own, 3000ms);
    ASSERT_TRUE(ack);
    EXPECT_EQ(dhcp::find_option(*ack, dhcp::opt_message_type)->front(), dhcp::ack);
    EXPECT_EQ(ack->size(), dhcp::message_size);

    server_.stop();
    start();
    EXPECT_EQ(client.exchange(client_message(dhcp::request, mac_a, {}, first), 1000ms),
              std::nullopt);
    EXPECT_TRUE(log_.has("There is no lease for the request!"));
}
