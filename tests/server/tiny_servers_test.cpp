// The application's three servers: each starts from its own record, only
// when enabled, a server that cannot start has its record switched off,
// and one stop ends them all.

#include "server/tiny_servers.h"
#include "tftp_fixture.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(tiny_servers, start_follows_each_record_and_a_failed_start_clears_enable) {
    // The TFTP port is taken by a socket of the test's own.
    net_socket taken;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_TRUE(taken.bind_to(net_socket::datagram, address));
    tftpd_param tftp;
    tftp.enable = true;
    tftp.interface = INADDR_LOOPBACK;
    tftp.port = ntohs(taken.local->sin_port);
    tftp.log_level = level_error;
    dhcpd_param dhcp; // off, as it comes
    httpd_param http;
    http.enable = true;
    http.interface = INADDR_LOOPBACK;
    http.port = 0; // the system picks one
    http.log_level = level_disabled;

    tftp_test::log_capture log{"tftpd"};
    tiny_servers servers;
    servers.start(tftp, dhcp, http);
    EXPECT_FALSE(tftp.enable);
    EXPECT_FALSE(servers.tftp.is_running());
    // The port's holder, this test, is named as ss sees it.
    const std::string holder = servers.tftp.start_error().subject;
    EXPECT_NE(holder.find("(pid " + std::to_string(getpid()) + ")"), std::string::npos) << holder;
    EXPECT_TRUE(log.has("Failed to open the server socket: port " + std::to_string(tftp.port) +
                        " is already in use by " + holder + "!"))
        << log.text();
    EXPECT_FALSE(dhcp.enable);
    EXPECT_FALSE(servers.dhcp.is_running());
    EXPECT_TRUE(http.enable);
    EXPECT_TRUE(servers.http.is_running());
    EXPECT_NE(servers.http.port(), 0);

    servers.stop();
    EXPECT_FALSE(servers.http.is_running());
    EXPECT_TRUE(http.enable) << "a stop at exit keeps the record as the user left it";
}
