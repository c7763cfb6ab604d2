#pragma once
// A private OpenSSH server on 127.0.0.1 (and ::1 where the machine has
// IPv6) for the SSH2 tests: its own host key, configuration, log, PAM
// service and a test user, all made at start and removed at stop. It
// listens on three ports: the main one takes passwords and public keys
// (RSA keys also with SHA-1 signatures), the strict one only public keys
// with SHA-2 signatures, and the keyboard one only keyboard-interactive
// logins, which ask two questions (the user's "Password: ", then
// "STRESS Password: ", answered with anything). Creating the user and the PAM
// service needs root; run the tests as root (CI does), e.g.
// `sudo ctest -L integration`, or they are skipped. Several servers may run
// at once, each with a user of its own.

#include "session/protocol_param.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace test_support {
class child_process;
}
class ssh2;

// How a server differs from the usual one.
struct sshd_options {
    // The one IPv4 address it listens on; 127.0.0.1 and ::1 when empty.
    std::string address;
    // Lines for the server's configuration, before its Match blocks
    // ("AllowTcpForwarding no").
    std::string extra_config;
};

class sshd_fixture {
  public:
    explicit sshd_fixture(sshd_options options = {});
    ~sshd_fixture();
    sshd_fixture(const sshd_fixture&) = delete;
    sshd_fixture& operator=(const sshd_fixture&) = delete;

    // Empty when the server accepts connections; else why it could not start.
    std::string start();
    // Stops the server and removes the user and every file; safe to repeat.
    void stop();

    // The IPv4 address it listens on.
    std::string address() const {
        return options_.address.empty() ? "127.0.0.1" : options_.address;
    }
    std::uint16_t port() const { return port_; }
    std::uint16_t strict_port() const { return strict_port_; }
    std::uint16_t keyboard_port() const { return keyboard_port_; }
    const std::string& user() const { return user_; }
    static constexpr std::string_view password = "Vantrel-test-9";
    // The test user's home, which is also where "pwd" starts.
    std::string home() const { return folder_ + "/home"; }
    // A fresh folder below the fixture's, removed with it.
    std::string make_folder(const std::string& name) const;
    // How many lines of the server's log contain `text`.
    int count_in_log(std::string_view text) const;
    // Gives the test user a login shell running `script` (a /bin/sh text);
    // an empty script restores /bin/sh.
    bool set_shell(const std::string& script);
    // The public key line ("type base64") of the server's host key.
    std::string host_key_line() const;
    // An SSH2 connection block to this server, for the test user or another.
    protocol_param login() const { return login(user_, std::string(password)); }
    protocol_param login(std::string user, std::string secret) const;

    // A new key pair of `type` ("ed25519", "rsa", ...) in `folder`, the
    // private half readable by its owner only, in OpenSSH's own format or
    // in the older PEM one; its path, or empty.
    enum class key_format { openssh, pem };
    static std::string make_key(const std::string& folder, const std::string& type,
                                const std::string& passphrase = "",
                                key_format format = key_format::openssh);
    // Lets the test user log in with the key whose private half is `key`.
    bool authorize(const std::string& key) const;
    // The server processes serving connections (not the listener), by PID.
    std::vector<pid_t> connection_processes() const;

    // An ssh-agent of the fixture's own holding `key`; its socket, or empty.
    // Stopped by its PID with stop_agent or at stop.
    std::string start_agent(const std::string& key);
    void stop_agent();

  private:
    bool wait_until_ready() const;

    const sshd_options options_;
    std::string folder_;
    std::string user_;
    std::string pam_service_; // the file in /etc/pam.d, named after the server's program
    std::uint16_t port_ = 0;
    std::uint16_t strict_port_ = 0;
    std::uint16_t keyboard_port_ = 0;
    pid_t pid_ = -1;
    std::unique_ptr<test_support::child_process> agent_;
    bool user_made_ = false;
};

// One private sshd for a whole suite of tests, on top of the suite's own
// fixture `Base`. A test is skipped with the reason when the server could
// not start; otherwise it gets a configuration folder of its own as APPDATA
// and HOME, so known hosts never leak from one test into the next. A
// suite's SetUp calls this one first and returns when IsSkipped().
template <class Base = testing::Test> class sshd_suite : public Base {
  protected:
    static void SetUpTestSuite() {
        sshd_ = new sshd_fixture;
        skip_reason_ = sshd_->start();
    }
    static void TearDownTestSuite() {
        delete sshd_;
        sshd_ = nullptr;
    }

    void SetUp() override {
        if (!skip_reason_.empty()) GTEST_SKIP() << skip_reason_;
        Base::SetUp();
        config_ = sshd_->make_folder("config-" + test_name());
        setenv("APPDATA", config_.c_str(), 1);
        setenv("HOME", config_.c_str(), 1);
        unsetenv("SSH_AUTH_SOCK"); // the user's own agent never takes part
    }

    static std::string test_name() {
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    inline static sshd_fixture* sshd_ = nullptr;
    inline static std::string skip_reason_;
    std::string config_; // this test's configuration folder
};

// Runs a shell command; true when it exited with 0.
bool run_command(const std::string& command);
// A public key line of a newly made key of `type`, for a key the server does not have.
std::string new_public_key_line(const std::string& folder, const std::string& type);

// Whether the shell behind a logged-in transport answers a command within
// 10 s: the login really led to a session.
bool shell_answers(ssh2& transport);
