// The FTP back-end against pyftpdlib on 127.0.0.1 (anonymous login, a
// greeting of several lines, passive transfers, listings in the UNIX and
// the MS-DOS style): sizes, listings with spaces in names, downloads, and
// the HTTP server publishing a folder of that server; and against a server
// of the test's own that goes silent in the middle of a file.

#include "http_fixture.h"
#include "server/backend_ftp.h"
#include "support/child_process.h"
#include "support/local_port.h"

#include <algorithm>
#include <atomic>
#include <poll.h>

using namespace http_test;
using namespace std::chrono_literals;

namespace {

// A listening TCP socket on 127.0.0.1 and a port the system picks.
platform::unique_fd listen_on_loopback() {
    platform::unique_fd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&any), sizeof any) != 0 ||
        ::listen(socket.get(), 1) != 0)
        socket.reset();
    return socket;
}

std::uint16_t port_of(const platform::unique_fd& socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool readable_within(int socket, int limit_ms) {
    pollfd watched{socket, POLLIN, 0};
    return ::poll(&watched, 1, limit_ms) == 1;
}

// An FTP server that logs anyone in, sends the first three bytes of any
// file asked for and then says nothing more, holding both connections open
// until the client leaves or the test ends.
class silent_server {
  public:
    silent_server() {
        thread_ = std::thread([this] { serve(); });
    }
    ~silent_server() {
        done_ = true;
        thread_.join();
    }
    std::uint16_t port() const { return port_of(control_); }

  private:
    static void say(int socket, const std::string& text) {
        ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    }

    void serve() {
        if (!readable_within(control_.get(), 5000)) return;
        const platform::unique_fd client(::accept(control_.get(), nullptr, nullptr));
        platform::unique_fd data;
        say(client.get(), "220 ready\r\n");
        std::string received;
        while (!done_) {
            if (!readable_within(client.get(), 50)) continue;
            char piece[512];
            const ssize_t count = ::recv(client.get(), piece, sizeof piece, 0);
            if (count <= 0) return;
            received.append(piece, static_cast<std::size_t>(count));
            for (std::size_t end; (end = received.find("\r\n")) != std::string::npos;) {
                const std::string verb = received.substr(0, received.find_first_of(" \r"));
                received.erase(0, end + 2);
                if (verb == "USER")
                    say(client.get(), "331 password\r\n");
                else if (verb == "PASS")
                    say(client.get(), "230 in\r\n");
                else if (verb == "TYPE")
                    say(client.get(), "200 binary\r\n");
                else if (verb == "PASV") {
                    const std::uint16_t port = port_of(data_listener_);
                    say(client.get(), "227 Passive (127,0,0,1," + std::to_string(port / 256) + "," +
                                          std::to_string(port % 256) + ")\r\n");
                } else if (verb == "RETR") {
                    say(client.get(), "150 here it comes\r\n");
                    if (readable_within(data_listener_.get(), 5000))
                        data.reset(::accept(data_listener_.get(), nullptr, nullptr));
                    say(data.get(), "abc");
                } else {
                    say(client.get(), "502 no\r\n");
                }
            }
        }
    }

    const platform::unique_fd control_ = listen_on_loopback();
    const platform::unique_fd data_listener_ = listen_on_loopback();
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

// The listing style is the parameter: "unix" or "dos".
class ftp_backend : public server_fixture, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        server_fixture::SetUp();
        std::filesystem::create_directories(ftp_root() / "pub");
        write_file(ftp_root() / "pub" / "a b.txt", bytes{'h', 'e', 'l', 'l', 'o', '\n'});
        big_ = pattern(300 * 1024 + 7);
        write_file(ftp_root() / "pub" / "big.bin", big_);
        ftp_port_ = test_support::free_local_port();
        std::vector<std::string> argv{"/usr/bin/python3", VANTREL_FIXTURES "/ftp_server.py",
                                      ftp_root().string(), std::to_string(ftp_port_), GetParam()};
        ftp_server_ = std::make_unique<test_support::child_process>(argv);
        ASSERT_TRUE(ftp_server_->started());
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            net_socket probe;
            probe.create(net_socket::stream, "127.0.0.1", ftp_port_);
            if (probe.connect_remote()) return;
            std::this_thread::sleep_for(50ms);
        }
        FAIL() << "pyftpdlib did not listen";
    }
    void TearDown() override {
        ftp_server_.reset();
        server_fixture::TearDown();
    }

    std::filesystem::path ftp_root() const { return root_ / "ftp"; }
    std::string ftp_url(const std::string& path) const {
        return "ftp://127.0.0.1:" + std::to_string(ftp_port_) + path;
    }
    maotai::handle backend_for(const std::string& path) const {
        maotai::handle handle;
        handle.open_backend(*maotai::parse_url(ftp_url(path)));
        return handle;
    }

    bytes big_;
    std::uint16_t ftp_port_ = 0;
    std::unique_ptr<test_support::child_process> ftp_server_;
};

} // namespace

TEST_P(ftp_backend, sizes_lists_and_reads) {
    net_socket greeted;
    greeted.create(net_socket::stream, "127.0.0.1", ftp_port_);
    ASSERT_TRUE(greeted.connect_remote());
    char greeting[16] = {};
    ASSERT_GT(greeted.receive(greeting, sizeof greeting - 1, 3000), 4);
    EXPECT_EQ(std::string(greeting, 4), "220-") << "a greeting of several lines";

    EXPECT_EQ(backend_for("/pub/a b.txt").backend->size(), 6);
    EXPECT_EQ(backend_for("/pub/big.bin").backend->size(), static_cast<std::int64_t>(big_.size()));
    maotai::handle missing = backend_for("/pub/missing.txt");
    EXPECT_EQ(missing.backend->size(), -1);
    EXPECT_EQ(missing.error, maotai::error_ftp_size);

    maotai::handle folder = backend_for("/pub");
    std::vector<maotai::entry> entries;
    ASSERT_TRUE(folder.backend->list(entries));
    ASSERT_EQ(entries.size(), 2u);
    const auto spaced = std::ranges::find(entries, std::string("a b.txt"), &maotai::entry::name);
    ASSERT_NE(spaced, entries.end());
    EXPECT_EQ(spaced->size, 6u);
    EXPECT_FALSE(spaced->is_dir);

    maotai::handle reader = backend_for("/pub/big.bin");
    ASSERT_TRUE(reader.backend->open(false));
    bytes content;
    std::uint8_t piece[4096];
    int count = 0;
    while ((count = reader.backend->read(piece, sizeof piece)) > 0)
        content.insert(content.end(), piece, piece + count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(content == big_);
}

TEST_P(ftp_backend, publishes_an_ftp_folder_over_http) {
    settings_.home_paths.choose(ftp_url("/pub"));
    start();
    const fetch_result file = fetch("/a%20b.txt");
    EXPECT_EQ(file.code, "200");
    EXPECT_EQ(file.body, "hello\n");
    const fetch_result big = fetch("/big.bin");
    EXPECT_TRUE(big.body == std::string(big_.begin(), big_.end()));
    const fetch_result listing = fetch("/");
    EXPECT_EQ(listing.code, "200");
    EXPECT_NE(listing.body.find("<a href=\"/a%20b.txt\">a b.txt</a>"), std::string::npos);
    EXPECT_EQ(fetch("/missing.txt").code, "404");
    EXPECT_EQ(fetch("/../").code, "404");
}

INSTANTIATE_TEST_SUITE_P(listing_styles, ftp_backend, testing::Values("unix", "dos"));

// The HTTP server's worker waits in this read; a server that stops sending
// must not keep it there for ever.
TEST(ftp_backend_silent, a_data_connection_gone_silent_fails_the_read) {
    silent_server server;
    maotai::handle reader;
    reader.open_backend(
        *maotai::parse_url("ftp://127.0.0.1:" + std::to_string(server.port()) + "/f.bin"));
    ASSERT_TRUE(reader.backend->open(false));
    char piece[4096];
    EXPECT_EQ(reader.backend->read(piece, sizeof piece), 3);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.backend->read(piece, sizeof piece), -1);
    const auto waited = std::chrono::steady_clock::now() - begin;
    EXPECT_GE(waited, std::chrono::milliseconds(maotai::ftp::data_limit_ms));
    EXPECT_LT(waited, std::chrono::milliseconds(maotai::ftp::data_limit_ms +
                                                3 * maotai::ftp::reply_limit_ms));
    EXPECT_EQ(reader.error, maotai::error_ftp_transfer);
    reader.backend->close();
}
