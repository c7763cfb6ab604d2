// The TFTP back-end against a real server on 127.0.0.1: tftpd-hpa in
// standalone mode, serving and receiving into a fresh folder, with its
// block size option or without; and the HTTP server with its home there.

#include "server/backend.h"
#include "server/httpd.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/temp_folder.h"
#include "support/wait.h"
#include "tftp_fixture.h"

#include <pwd.h>

using namespace tftp_test;
using namespace std::chrono_literals;

namespace {

// Everything `handle`'s back-end reads after a successful open.
std::optional<bytes> read_all(maotai::handle& handle) {
    if (!handle.backend->open(false)) return std::nullopt;
    bytes content;
    std::uint8_t piece[4096];
    int count = 0;
    while ((count = handle.backend->read(piece, sizeof piece)) > 0)
        content.insert(content.end(), piece, piece + count);
    handle.backend->close();
    if (count < 0) return std::nullopt;
    return content;
}

class tftp_backend : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        root_ = temp_.string();
        port_ = test_support::free_local_port(SOCK_DGRAM);
        const std::string address = "127.0.0.1:" + std::to_string(port_);
        // Run as the test's own user, who owns the folder.
        const std::string user = getpwuid(getuid())->pw_name;
        std::vector<std::string> argv{
            "/usr/sbin/in.tftpd", "-L", "-c", "-p", "-U", "000", "-u", user, "-a", address, "-s",
            root_.string()};
        if (!refused_option_.empty()) argv.insert(argv.end() - 2, {"-r", refused_option_});
        tftpd_ = std::make_unique<test_support::child_process>(argv);
        ASSERT_TRUE(tftpd_->started());
        // Ready once it answers: a read of a missing file gets its ERROR.
        scripted_client client;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            client.send_to(port_, request(tftp::op_rrq, "ready-probe"));
            if (client.receive(100ms)) return;
        }
        FAIL() << "tftpd-hpa did not answer";
    }
    void TearDown() override { tftpd_.reset(); }

    maotai::handle backend_for(const std::string& name) const {
        maotai::handle handle;
        handle.open_backend(
            *maotai::parse_url("tftp://127.0.0.1:" + std::to_string(port_) + "/" + name));
        return handle;
    }
    std::filesystem::path downloads() const { return root_; }
    std::filesystem::path uploads() const { return root_; }

    test_support::temp_folder temp_{"vantrel-tftp-backend"};

    std::filesystem::path root_;
    std::uint16_t port_ = 0;
    std::string refused_option_; // an option tftpd-hpa is told to refuse
    std::unique_ptr<test_support::child_process> tftpd_;
};

} // namespace

TEST_F(tftp_backend, reads_and_writes_files_of_every_size) {
    for (const std::size_t size : {0, 511, 512, 1024, 1468, 2936, 70000}) {
        SCOPED_TRACE(size);
        const bytes content = pattern(size);
        const std::string name = "f" + std::to_string(size);
        write_file(downloads() / name, content);
        maotai::handle reader = backend_for(name);
        EXPECT_EQ(reader.backend->size(), -1);
        EXPECT_EQ(read_all(reader), content);

        // Written in pieces of whole blocks, so that only the closing
        // empty block tells the server where the file ends.
        maotai::handle writer = backend_for("up" + name);
        ASSERT_TRUE(writer.backend->open(true));
        for (std::size_t done = 0; done < size; done += 1024) {
            const std::size_t piece = std::min<std::size_t>(1024, size - done);
            ASSERT_EQ(writer.backend->write(content.data() + done, piece), static_cast<int>(piece));
        }
        EXPECT_TRUE(writer.backend->close());
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (read_file(uploads() / ("up" + name)) != content &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(read_file(uploads() / ("up" + name)), content);
    }
}

TEST_F(tftp_backend, reports_the_servers_error_code) {
    maotai::handle missing = backend_for("missing.bin");
    EXPECT_FALSE(missing.backend->open(false));
    EXPECT_EQ(missing.error, maotai::error_tftp_error_packet + 1) << "file not found";
    maotai::handle listing = backend_for("");
    std::vector<maotai::entry> entries;
    EXPECT_FALSE(listing.backend->list(entries));
}

// TFTP tells no size before a file has come in whole, and no folder
// contents at all, so an HTTP home on a TFTP server answers 404 to both.
TEST_F(tftp_backend, an_http_home_on_it_finds_neither_files_nor_listings) {
    write_file(downloads() / "a.txt", bytes{'a'});
    httpd http;
    httpd_param settings;
    settings.interface = INADDR_LOOPBACK;
    settings.port = 0;
    settings.home_paths.choose("tftp://127.0.0.1:" + std::to_string(port_) + "/");
    ASSERT_TRUE(http.start(settings));
    for (const char* target : {"/a.txt", "/"}) {
        SCOPED_TRACE(target);
        const test_support::run_result got = test_support::run_with_output(
            {"curl", "-sS", "-o", "/dev/null", "-w", "%{http_code}",
             "http://127.0.0.1:" + std::to_string(http.port()) + target},
            root_);
        EXPECT_EQ(got.output, "404");
    }
}

// A server that grants no block size gets the plain 512-byte blocks, in
// both directions.
class tftp_backend_plain : public tftp_backend {
  protected:
    tftp_backend_plain() { refused_option_ = "blksize"; }
};

TEST_F(tftp_backend_plain, falls_back_to_512_byte_blocks) {
    const bytes content = pattern(3000);
    write_file(downloads() / "a.bin", content);
    maotai::handle reader = backend_for("a.bin");
    EXPECT_EQ(read_all(reader), content);
    maotai::handle writer = backend_for("b.bin");
    ASSERT_TRUE(writer.backend->open(true));
    EXPECT_EQ(writer.backend->write(content.data(), content.size()), 3000);
    EXPECT_TRUE(writer.backend->close());
    EXPECT_TRUE(
        test_support::wait_until([&] { return read_file(uploads() / "b.bin") == content; }));
}
