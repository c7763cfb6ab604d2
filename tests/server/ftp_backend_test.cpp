// The FTP back-end against pyftpdlib on 127.0.0.1 (anonymous login, passive
// transfers): sizes, listings with spaces in names, downloads, and the HTTP
// server publishing a folder of that server.

#include "http_fixture.h"

#include <algorithm>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

using namespace http_test;
using namespace std::chrono_literals;

namespace {

std::uint16_t free_tcp_port() {
    net_socket probe;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    probe.bind_to(net_socket::stream, any);
    return ntohs(probe.local->sin_port);
}

class ftp_backend : public server_fixture {
  protected:
    void SetUp() override {
        server_fixture::SetUp();
        std::filesystem::create_directories(ftp_root() / "pub");
        write_file(ftp_root() / "pub" / "a b.txt", bytes{'h', 'e', 'l', 'l', 'o', '\n'});
        big_ = pattern(300 * 1024 + 7);
        write_file(ftp_root() / "pub" / "big.bin", big_);
        ftp_port_ = free_tcp_port();
        std::vector<std::string> argv{"/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1",
                                      "-p", std::to_string(ftp_port_), "-d", ftp_root().string()};
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);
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
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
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
    pid_t pid_ = -1;
};

} // namespace

TEST_F(ftp_backend, sizes_lists_and_reads) {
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

TEST_F(ftp_backend, publishes_an_ftp_folder_over_http) {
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
