// The HTTP server publishing a folder of the private sshd over SFTP: files
// byte for byte, listings, requests that try to leave the home, and a host
// whose key is not on record, which is never read from.

#include "../server/http_fixture.h"
#include "sshd_fixture.h"

#include <fstream>

using namespace http_test;

namespace {

// Known hosts come from the configuration folder and the home, both the test's own.
class http_sftp_home : public sshd_suite<server_fixture> {
  protected:
    void SetUp() override {
        sshd_suite::SetUp();
        if (IsSkipped()) return;
        published_ = std::filesystem::path(sshd_->home()) / test_name();
        std::filesystem::create_directories(published_ / "sub");
        write_file(published_ / "a b.txt", bytes{'s', 'f', 't', 'p', '\n'});
        write_file(published_ / "sub" / "big.bin", big_);
        write_file(std::filesystem::path(sshd_->home()) / "secret.txt", bytes{'x'});
        ASSERT_TRUE(run_command("chown -R " + sshd_->user() + " " + published_.string()));
        settings_.home_paths.choose("sftp://127.0.0.1:" + std::to_string(sshd_->port()) +
                                    published_.string() + "?username=" + sshd_->user() +
                                    "&password=" + std::string(sshd_fixture::password));
    }

    void remember_host_key() const {
        std::ofstream(std::filesystem::path(config_) / "known_hosts")
            << "[127.0.0.1]:" << sshd_->port() << " " << sshd_->host_key_line() << "\n";
    }

    const bytes big_ = pattern(3 * 1024 * 1024 + 17);
    std::filesystem::path published_;
};

} // namespace

TEST_F(http_sftp_home, serves_files_and_listings_of_a_known_host) {
    remember_host_key();
    start();
    const fetch_result file = fetch("/a%20b.txt");
    EXPECT_EQ(file.code, "200");
    EXPECT_EQ(file.body, "sftp\n");
    const fetch_result big = fetch("/sub/big.bin");
    EXPECT_EQ(big.code, "200");
    EXPECT_TRUE(big.body == std::string(big_.begin(), big_.end()));

    const fetch_result listing = fetch("/");
    EXPECT_EQ(listing.code, "200");
    EXPECT_NE(listing.body.find("<a href=\"/a%20b.txt\">a b.txt</a>"), std::string::npos)
        << listing.body;
    EXPECT_NE(listing.body.find("href=\"/sub/\""), std::string::npos) << listing.body;

    EXPECT_EQ(fetch("/missing.txt").code, "404");
    for (const char* target : {"/../secret.txt", "/%2e%2e/secret.txt", "/sub/../../secret.txt"}) {
        SCOPED_TRACE(target);
        const fetch_result escape = fetch(target);
        EXPECT_EQ(escape.code, "404");
        EXPECT_EQ(escape.body, "");
    }
}

TEST_F(http_sftp_home, refuses_a_host_whose_key_is_not_on_record) {
    const int logins = sshd_->count_in_log("Accepted password");
    start();
    EXPECT_EQ(fetch("/a%20b.txt").code, "404");
    EXPECT_EQ(fetch("/").code, "404");
    EXPECT_TRUE(log_.has("The host key of 127.0.0.1 is not on record; connection refused!"));
    EXPECT_EQ(sshd_->count_in_log("Accepted password"), logins) << "no password was sent";
}

// ~/.ssh/config names a jump host for the server: the files come through
// its direct-tcpip channel. The jump host is the same sshd reached by
// another name, logging in with the user's key, as nobody is there to type
// a password; both host keys are on record under their names.
TEST_F(http_sftp_home, reaches_its_host_through_the_jump_host_of_ssh_config) {
    const std::string ssh_folder = config_ + "/.ssh";
    std::filesystem::create_directories(ssh_folder);
    ASSERT_TRUE(sshd_->authorize(sshd_fixture::make_key(ssh_folder, "ed25519")));
    const std::string port = std::to_string(sshd_->port());
    std::ofstream(ssh_folder + "/config")
        << "Host 127.0.0.1\n ProxyJump " << sshd_->user() << "@localhost:" << port << "\n";
    std::ofstream(std::filesystem::path(config_) / "known_hosts")
        << "[127.0.0.1]:" << port << " " << sshd_->host_key_line() << "\n"
        << "[localhost]:" << port << " " << sshd_->host_key_line() << "\n";
    const int channels = sshd_->count_in_log("target 127.0.0.1 port " + port);
    start();
    const fetch_result file = fetch("/a%20b.txt");
    EXPECT_EQ(file.code, "200");
    EXPECT_EQ(file.body, "sftp\n");
    EXPECT_GT(sshd_->count_in_log("target 127.0.0.1 port " + port), channels);
}
