#pragma once
// A private OpenSSH server on 127.0.0.1 for the SSH2 tests: its own host
// key, configuration, log and a test user, all made at start and removed
// at stop. Creating the user needs root; run the tests as root (CI does),
// e.g. `sudo ctest -L integration`, or they are skipped.

#include "session/protocol_param.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <sys/types.h>

class sshd_fixture {
  public:
    sshd_fixture() = default;
    ~sshd_fixture() { stop(); }
    sshd_fixture(const sshd_fixture&) = delete;
    sshd_fixture& operator=(const sshd_fixture&) = delete;

    // Empty when the server accepts connections; else why it could not start.
    std::string start();
    // Stops the server and removes the user and every file; safe to repeat.
    void stop();

    std::uint16_t port() const { return port_; }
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

  private:
    bool wait_until_ready() const;

    std::string folder_;
    std::string user_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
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
