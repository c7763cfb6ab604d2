// A stop never waits for a back-end: with the HTTP server's worker inside a
// connect to a home that never answers, or inside a transfer from one that
// never speaks, stop returns at once and the server starts again.

#include "http_fixture.h"
#include "support/wait.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using steady = std::chrono::steady_clock;

// A listener on 127.0.0.1 that never accepts. With `fill` its one-place
// backlog is taken, so the system drops every further SYN and a connect to
// it hangs like one to a black-holed host; without, connections complete
// and are never spoken to.
class silent_listener {
  public:
    explicit silent_listener(bool fill) {
        listener_.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_.get(), fill ? 0 : 8) != 0 ||
            getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        for (int i = 0; fill && i < 2; ++i) {
            fillers_[i].reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            ::connect(fillers_[i].get(), reinterpret_cast<sockaddr*>(&address), length);
        }
        std::this_thread::sleep_for(50ms); // the fillers' handshakes complete
    }
    std::uint16_t port() const { return port_; }

  private:
    platform::unique_fd listener_;
    platform::unique_fd fillers_[2];
    std::uint16_t port_ = 0;
};

class server_stop : public http_test::server_fixture {
  protected:
    // A client asks for `target` and leaves its connection open.
    void request(const std::string& target) {
        client_.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(server_.port());
        ASSERT_EQ(::connect(client_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address),
                  0);
        const std::string head = "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_EQ(::send(client_.get(), head.data(), head.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(head.size()));
        ASSERT_TRUE(test_support::wait_until(
            [&] { return log_.has("HTTP request for path '" + target + "'"); }));
        std::this_thread::sleep_for(200ms); // the worker is in the back-end now
    }

    platform::unique_fd client_;
};

TEST_F(server_stop, a_stop_during_a_back_end_call_returns_at_once_and_the_server_starts_again) {
    struct home_case {
        const char* what;
        bool black_hole;
        std::string scheme;
    };
    const home_case cases[] = {
        {"an FTP home whose connect never completes", true, "ftp"},
        {"an SFTP home whose connect never completes", true, "sftp"},
        {"an FTP home that never greets", false, "ftp"},
        {"an SFTP home that never starts its handshake", false, "sftp"},
    };
    for (const home_case& c : cases) {
        const silent_listener peer(c.black_hole);
        ASSERT_NE(peer.port(), 0) << c.what;
        settings_.home_paths.choose(c.scheme + "://127.0.0.1:" + std::to_string(peer.port()) +
                                    "/pub");
        start();
        request("/file.bin");

        const auto begun = steady::now();
        EXPECT_TRUE(server_.stop()) << c.what;
        EXPECT_LT(steady::now() - begun, 1500ms) << c.what;
        EXPECT_FALSE(server_.is_running()) << c.what;
        log_.clear();
    }
    // The break of the last stop is forgotten: a local home serves again.
    settings_.home_paths.choose(home().string());
    http_test::write_file(home() / "a.txt", http_test::pattern(100));
    start();
    EXPECT_EQ(fetch("/a.txt").code, "200");
}

} // namespace
