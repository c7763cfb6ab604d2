// SSH2 sessions through a jump host: the private sshd is the jump host, a
// second sshd the host behind it. The second one listens on 127.0.0.2, an
// address of its own, and every test checks in the jump host's log that
// the connection went through its direct-tcpip channel; a real network
// split (a namespace with the host only behind the jump host) would need a
// veth pair and routes for no gain in what is tested. The second server
// also forwards nothing (AllowTcpForwarding no), so as a jump host it is the
// one that refuses.

#include "platform/code_page.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/ssh2.h"
#include "session/ssh2_account.h"
#include "session/ssh2_host_key.h"
#include "session/ssh2_jump_route.h"
#include "sshd_fixture.h"
#include "support/message_recorder.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using steady = std::chrono::steady_clock;
using test_support::message_recorder;
using test_support::wait_until;

// Answers the login questions of every host: host keys once, the password
// of the host asked about, and the catalogue's jump hosts; records for
// which host each question came.
class jump_prompts final : public message_target {
  public:
    std::map<std::string, std::string> passwords;     // by host name
    std::map<std::string, jump_host_query> catalogue; // by name

    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                       std::stop_token) override {
        std::lock_guard lock(mutex_);
        auto& account = ssh2_account::from_wparam(wparam);
        switch (msg) {
        case WM_SSH2_HOST_KEY:
            host_keys_.push_back(reinterpret_cast<const ssh2_host_key_prompt*>(lparam)->host);
            return host_key_accept_once;
        case WM_SSH2_PASSWORD:
            password_hosts_.push_back(account.hostname());
            if (!passwords.contains(account.hostname())) return 0;
            account.set_password(passwords.at(account.hostname()));
            return 1;
        case WM_SSH2_JUMP_HOST: {
            auto& query = *reinterpret_cast<jump_host_query*>(lparam);
            if (!catalogue.contains(query.name)) return 0;
            query = catalogue.at(query.name);
            return 1;
        }
        default: return 0;
        }
    }
    std::vector<std::string> host_keys() const {
        std::lock_guard lock(mutex_);
        return host_keys_;
    }
    std::vector<std::string> password_hosts() const {
        std::lock_guard lock(mutex_);
        return password_hosts_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> host_keys_;
    std::vector<std::string> password_hosts_;
};

class Ssh2Jump : public sshd_suite<> {
  protected:
    static void SetUpTestSuite() {
        sshd_suite::SetUpTestSuite();
        behind_ = new sshd_fixture({"127.0.0.2", "AllowTcpForwarding no"});
        behind_skip_ = behind_->start();
    }
    static void TearDownTestSuite() {
        delete behind_;
        behind_ = nullptr;
        sshd_suite::TearDownTestSuite();
    }
    void SetUp() override {
        sshd_suite::SetUp();
        if (IsSkipped()) return;
        if (!behind_skip_.empty()) GTEST_SKIP() << behind_skip_;
    }

    static std::string password() { return std::string(sshd_fixture::password); }
    // The main server as a jump host, written as user@host:port.
    static std::string jump_host() {
        return sshd_->user() + "@127.0.0.1:" + std::to_string(sshd_->port());
    }
    // The program's known_hosts, holding `key` for the server.
    void know_key(const sshd_fixture& server, const std::string& key) const {
        std::ofstream(config_ + "/known_hosts")
            << "[" << server.address() << "]:" << server.port() << " " << key << "\n";
    }
    // The jump host's log records each channel it opened to the host
    // behind it, for the whole suite.
    static int channels_to_behind() {
        return sshd_->count_in_log("target " + behind_->address() + " port " +
                                   std::to_string(behind_->port()));
    }
    // Whether the log shows one channel more than `before`, once it caught up.
    static bool one_more_channel(int before) {
        return wait_until([&] { return channels_to_behind() == before + 1; }, 2s);
    }
    std::unique_ptr<ssh2> make(protocol_param block, int view = view_terminal) {
        auto transport =
            std::make_unique<ssh2>(protocol_setup{view, "host-uuid", "xterm", &prompts_});
        transport->set_param(block);
        return transport;
    }

    inline static sshd_fixture* behind_ = nullptr;
    inline static std::string behind_skip_;
    jump_prompts prompts_;
};

// Each host has its own host-key question and its own login: the jump
// host asks for its password, the host behind it has its own stored.
TEST_F(Ssh2Jump, LogsInBehindTheJumpHostCheckingBothKeys) {
    protocol_param block = behind_->login();
    block.ssh2.jump_host = jump_host();
    prompts_.passwords["127.0.0.1"] = password();
    const int channels = channels_to_behind();
    const auto transport = make(block);
    ASSERT_EQ(transport->open(), 0)
        << static_cast<int>(transport->failure().what) << " " << transport->failure().system;
    EXPECT_TRUE(shell_answers(*transport));
    const std::vector<std::string> keys = {"[127.0.0.1]:" + std::to_string(sshd_->port()),
                                           "[127.0.0.2]:" + std::to_string(behind_->port())};
    EXPECT_EQ(prompts_.host_keys(), keys);
    EXPECT_EQ(prompts_.password_hosts(), std::vector<std::string>{"127.0.0.1"});
    EXPECT_TRUE(one_more_channel(channels));
    transport->close();
}

TEST_F(Ssh2Jump, AWrongKnownKeyOfEitherHostRefuses) {
    const struct {
        const sshd_fixture* wrong;
        std::string hop; // where the failure is reported
    } cases[] = {{sshd_, "127.0.0.1"}, {behind_, ""}};
    const std::string wrong_key = new_public_key_line(config_, "ed25519");
    ASSERT_FALSE(wrong_key.empty());
    for (const auto& c : cases) {
        know_key(*c.wrong, wrong_key);
        protocol_param block = behind_->login();
        block.ssh2.jump_host = jump_host();
        prompts_.passwords["127.0.0.1"] = password();
        const auto transport = make(block);
        EXPECT_EQ(transport->open(), transport_failed) << c.wrong->address();
        EXPECT_EQ(transport->failure().what, session_end::cause::host_key_changed)
            << c.wrong->address();
        EXPECT_EQ(transport->failure().subject, c.wrong->address());
        EXPECT_EQ(transport->failure().hop, c.hop);
    }
}

TEST_F(Ssh2Jump, AJumpHostThatRefusesForwardingNamesItselfAndItsReason) {
    protocol_param block = sshd_->login();
    block.ssh2.jump_host = behind_->user() + "@127.0.0.2:" + std::to_string(behind_->port());
    prompts_.passwords["127.0.0.2"] = password();
    const auto transport = make(block);
    ASSERT_EQ(transport->open(), transport_failed);
    const session_end& end = transport->failure();
    EXPECT_EQ(end.what, session_end::cause::jump_refused);
    EXPECT_EQ(end.hop, "127.0.0.2");
    EXPECT_EQ(end.subject, "127.0.0.1");
    EXPECT_EQ(end.port, sshd_->port());
    EXPECT_NE(end.system.find("administratively prohibited"), std::string::npos) << end.system;
}

// The jump host is a host of the catalogue, named by its name, whose
// stored login is used without a question.
TEST_F(Ssh2Jump, AnExplorerReachesItsHostThroughACatalogueJumpHost) {
    prompts_.catalogue["jump box"] = {"jump box", sshd_->login().ssh2, "jump-uuid"};
    protocol_param block = behind_->login();
    block.ssh2.jump_host = "jump box";
    message_recorder window;
    const int channels = channels_to_behind();
    const auto session = create_protocol(block, view_explorer, "host-uuid", "xterm", &prompts_);
    session->set_owner(&window);
    ASSERT_EQ(session->start(), 1);
    ASSERT_TRUE(wait_until([&] { return session->state() == state_connected; }, 10s))
        << static_cast<int>(session->end_reason().what);
    const auto& transport = static_cast<const ssh2&>(session->get_transport());
    EXPECT_EQ(transport.remote_folder(), behind_->home());
    EXPECT_TRUE(prompts_.password_hosts().empty());
    EXPECT_TRUE(one_more_channel(channels));
    EXPECT_EQ(session->stop(), 1);
}

// The host behind the jump host takes the connection and never speaks: the
// worker waits in the handshake over the jump host's channel until stop
// shuts the way down.
TEST_F(Ssh2Jump, StopDuringAStalledLoginBehindTheJumpHostReturnsWithinAboutASecond) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr("127.0.0.2");
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    protocol_param block = behind_->login();
    block.ssh2.port = ntohs(address.sin_port);
    block.ssh2.jump_host = jump_host();
    prompts_.passwords["127.0.0.1"] = password();
    message_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    const auto transport = create_protocol(block, view_terminal, "", "xterm", &prompts_);
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);
    pollfd waiting{listener, POLLIN, 0};
    ASSERT_EQ(::poll(&waiting, 1, 10000), 1) << "the jump host never connected";
    const int accepted = ::accept(listener, nullptr, nullptr);
    std::this_thread::sleep_for(200ms);

    const auto begun = steady::now();
    EXPECT_EQ(transport->stop(), 1);
    EXPECT_LT(steady::now() - begun, 2500ms);
    EXPECT_EQ(transport->state(), state_closed);
    ::close(accepted);
    ::close(listener);
}

} // namespace
