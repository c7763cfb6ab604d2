// SSH2 logins beyond the password, against the private sshd: key files with
// and without passphrase, the agent, keyboard-interactive questions, keys
// others may read, a server that takes only keys, ~/.ssh/config at connect
// time, IPv6, and a server that stops answering keep-alive requests.

#include "platform/message_target.h"
#include "platform/messages.h"
#include "session/ssh2.h"
#include "session/ssh2_host_key.h"
#include "session/ssh2_login_prompts.h"
#include "sshd_fixture.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using steady = std::chrono::steady_clock;

// Answers every login question from a script, accepts host keys once, and
// records what was asked: the message, and the key file, the questions or
// the notice that came with it.
class login_prompts final : public message_target {
  public:
    struct answer {
        unsigned msg;
        std::intptr_t result;
        std::vector<std::string> texts; // passphrase, password, or one per question
    };
    struct asked_entry {
        unsigned msg;
        std::string key_file; // passphrase and notice
        bool retry = false;
        unsigned mode = 0;
        std::vector<ssh2_keyboard_prompt::question> questions;
    };

    std::deque<answer> script;

    void post(unsigned, std::uintptr_t, std::intptr_t) override {}

    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                       std::stop_token) override {
        if (msg == WM_SSH2_HOST_KEY) return host_key_accept_once;
        std::lock_guard lock(mutex_);
        asked_entry entry{msg, {}, false, 0, {}};
        if (msg == WM_SSH2_PASSPHRASE) {
            const auto& prompt = *reinterpret_cast<ssh2_passphrase_prompt*>(lparam);
            entry.key_file = prompt.key_file;
            entry.retry = prompt.retry;
        } else if (msg == WM_SSH2_KEYBOARD) {
            entry.questions = reinterpret_cast<ssh2_keyboard_prompt*>(lparam)->questions;
        } else if (msg == WM_SSH2_KEY_UNPROTECTED) {
            const auto& notice = *reinterpret_cast<ssh2_key_notice*>(lparam);
            entry.key_file = notice.key_file;
            entry.mode = notice.mode;
        }
        asked_.push_back(entry);
        if (msg == WM_SSH2_KEY_UNPROTECTED) return 1;
        if (script.empty() || script.front().msg != msg) return 0; // unexpected: declined
        const answer next = script.front();
        script.pop_front();
        const std::string first = next.texts.empty() ? "" : next.texts.front();
        if (msg == WM_SSH2_PASSWORD) ssh2_account::from_wparam(wparam).set_password(first);
        if (msg == WM_SSH2_PASSPHRASE)
            reinterpret_cast<ssh2_passphrase_prompt*>(lparam)->answer = first;
        if (msg == WM_SSH2_KEYBOARD)
            reinterpret_cast<ssh2_keyboard_prompt*>(lparam)->answers = next.texts;
        return next.result;
    }

    std::vector<asked_entry> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    std::vector<unsigned> messages() const {
        std::vector<unsigned> result;
        for (const asked_entry& entry : asked())
            result.push_back(entry.msg);
        return result;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        asked_.clear();
        script.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<asked_entry> asked_;
};

class Ssh2Login : public sshd_suite<> {
  protected:
    // A transport for the test user without a password, to `port`.
    std::unique_ptr<ssh2> make(std::uint16_t port, const std::string& key = "",
                               const std::string& host = "127.0.0.1") {
        auto transport =
            std::make_unique<ssh2>(protocol_setup{view_terminal, "host-uuid", "xterm", &prompts_});
        protocol_param block = sshd_->login(sshd_->user(), "");
        block.ssh2.hostname = host;
        block.ssh2.port = port;
        block.ssh2.private_key = key;
        transport->set_param(block);
        return transport;
    }

    std::string ssh_folder() const {
        const std::string folder = config_ + "/.ssh";
        std::filesystem::create_directories(folder);
        return folder;
    }

    login_prompts prompts_;
};

// Key files on a server that takes nothing else: the host's own key field,
// OpenSSH's default file, PEM keys (ssh-keygen -m PEM), and encrypted keys
// whose passphrase is asked, again after a wrong one.
TEST_F(Ssh2Login, KeyFilesLogInAndAskOnlyForTheirPassphrase) {
    using format = sshd_fixture::key_format;
    struct key_case {
        const char* what;
        std::string type, passphrase;
        bool in_record;                 // else found as ~/.ssh/id_<type>
        std::vector<std::string> given; // the passphrases the user types
        std::vector<bool> retries;      // what each passphrase question said
        format key_format = format::openssh;
    };
    const std::vector<key_case> cases = {
        {"ed25519 named by the host", "ed25519", "", true, {}, {}},
        {"default ed25519", "ed25519", "", false, {}, {}},
        {"default ecdsa", "ecdsa", "", false, {}, {}},
        {"ed25519 with passphrase", "ed25519", "open sesame", true, {"open sesame"}, {false}},
        {"wrong passphrase twice",
         "ed25519",
         "open sesame",
         false,
         {"wrong", "also wrong", "open sesame"},
         {false, true, true}},
        {"PEM ecdsa named by the host", "ecdsa", "", true, {}, {}, format::pem},
        {"default PEM ecdsa", "ecdsa", "", false, {}, {}, format::pem},
        {"PEM ecdsa with passphrase, once wrong",
         "ecdsa",
         "open sesame",
         false,
         {"wrong", "open sesame"},
         {false, true},
         format::pem},
    };
    for (const key_case& c : cases) {
        std::filesystem::remove_all(ssh_folder());
        const std::string key =
            sshd_fixture::make_key(ssh_folder(), c.type, c.passphrase, c.key_format);
        ASSERT_FALSE(key.empty()) << c.what;
        ASSERT_TRUE(sshd_->authorize(key)) << c.what;
        prompts_.clear();
        for (const std::string& text : c.given)
            prompts_.script.push_back({WM_SSH2_PASSPHRASE, 1, {text}});
        const auto transport = make(sshd_->strict_port(), c.in_record ? key : "");
        ASSERT_EQ(transport->open(), 0) << c.what;
        EXPECT_TRUE(shell_answers(*transport)) << c.what;
        transport->close();
        const auto asked = prompts_.asked();
        ASSERT_EQ(asked.size(), c.retries.size()) << c.what;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            EXPECT_EQ(asked[i].msg, WM_SSH2_PASSPHRASE) << c.what;
            EXPECT_EQ(asked[i].key_file, key) << c.what;
            EXPECT_EQ(asked[i].retry, c.retries[i]) << c.what;
        }
    }
}

// Cancel, or three wrong passphrases, leave the key; the password follows.
TEST_F(Ssh2Login, ALockedKeyThatStaysLockedHandsOverToThePassword) {
    const std::string key = sshd_fixture::make_key(ssh_folder(), "ed25519", "open sesame");
    ASSERT_TRUE(sshd_->authorize(key));
    const std::string password(sshd_fixture::password);
    const std::vector<std::deque<login_prompts::answer>> scripts = {
        {{WM_SSH2_PASSPHRASE, 0, {}}, {WM_SSH2_PASSWORD, 1, {password}}},
        {{WM_SSH2_PASSPHRASE, 1, {"a"}},
         {WM_SSH2_PASSPHRASE, 1, {"b"}},
         {WM_SSH2_PASSPHRASE, 1, {"c"}},
         {WM_SSH2_PASSWORD, 1, {password}}},
    };
    for (const auto& script : scripts) {
        prompts_.clear();
        prompts_.script = script;
        const auto transport = make(sshd_->port());
        ASSERT_EQ(transport->open(), 0);
        EXPECT_TRUE(prompts_.script.empty());
        EXPECT_EQ(prompts_.messages().back(), WM_SSH2_PASSWORD);
        transport->close();
    }
}

// OpenSSH's rule: a key of one's own that group or others may read is not
// used, and the user hears which file it was.
TEST_F(Ssh2Login, AKeyOthersMayReadIsRefusedWithANoticeNamingIt) {
    const std::string key = sshd_fixture::make_key(ssh_folder(), "ed25519");
    ASSERT_TRUE(sshd_->authorize(key));
    for (const mode_t mode : {0640, 0604}) {
        ASSERT_EQ(chmod(key.c_str(), mode), 0);
        prompts_.clear();
        const auto transport = make(sshd_->strict_port());
        EXPECT_EQ(transport->open(), transport_failed);
        const auto asked = prompts_.asked();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].msg, WM_SSH2_KEY_UNPROTECTED);
        EXPECT_EQ(asked[0].key_file, key);
        EXPECT_EQ(asked[0].mode, mode);
        EXPECT_EQ(asked[1].msg, WM_SSH2_AUTH_FAILED);
    }
}

// The agent's keys come first and need no question; without SSH_AUTH_SOCK
// the same server refuses, after the failed-login question, without hanging.
TEST_F(Ssh2Login, TheAgentsKeyLogsInAndNoKeyAtAllEndsInTheFailedDialog) {
    const std::string folder = sshd_->make_folder("agent-key");
    // Outside ~/.ssh: only the agent can offer it.
    const std::string key = sshd_fixture::make_key(folder, "ed25519");
    ASSERT_TRUE(sshd_->authorize(key));
    const std::string socket = sshd_->start_agent(key);
    ASSERT_FALSE(socket.empty());

    setenv("SSH_AUTH_SOCK", socket.c_str(), 1);
    const auto transport = make(sshd_->strict_port());
    ASSERT_EQ(transport->open(), 0);
    EXPECT_TRUE(shell_answers(*transport));
    transport->close();
    EXPECT_TRUE(prompts_.asked().empty());

    unsetenv("SSH_AUTH_SOCK");
    const auto begun = steady::now();
    EXPECT_EQ(transport->open(), transport_failed);
    EXPECT_LT(steady::now() - begun, 10s);
    EXPECT_EQ(prompts_.messages(), std::vector<unsigned>{WM_SSH2_AUTH_FAILED});
    EXPECT_EQ(transport->failure().what, session_end::cause::login_refused);
    sshd_->stop_agent();
}

// libssh2 1.10 signs with RSA only as "ssh-rsa" (SHA-1): a server that
// still takes those logs in with an RSA key, in either file format; one
// that allows only rsa-sha2 refuses it, and the login ends in the failed
// dialog instead of hanging.
TEST_F(Ssh2Login, AnRsaKeyWorksWhereTheServerTakesSha1Signatures) {
    for (const auto format : {sshd_fixture::key_format::openssh, sshd_fixture::key_format::pem}) {
        std::filesystem::remove_all(ssh_folder());
        const std::string key = sshd_fixture::make_key(ssh_folder(), "rsa", "", format);
        ASSERT_TRUE(sshd_->authorize(key));
        prompts_.clear();
        const auto lenient = make(sshd_->port());
        ASSERT_EQ(lenient->open(), 0);
        EXPECT_TRUE(shell_answers(*lenient));
        EXPECT_TRUE(prompts_.asked().empty());
        lenient->close();

        const auto strict = make(sshd_->strict_port());
        EXPECT_EQ(strict->open(), transport_failed);
        EXPECT_EQ(prompts_.messages(), std::vector<unsigned>{WM_SSH2_AUTH_FAILED});
    }
}

// PAM asks two questions, one round each, with the echo the server chose.
TEST_F(Ssh2Login, KeyboardInteractiveShowsEveryQuestionAndSendsTheAnswers) {
    prompts_.script = {{WM_SSH2_KEYBOARD, 1, {std::string(sshd_fixture::password)}},
                       {WM_SSH2_KEYBOARD, 1, {"anything"}}};
    const auto transport = make(sshd_->keyboard_port());
    ASSERT_EQ(transport->open(), 0);
    EXPECT_TRUE(shell_answers(*transport));
    transport->close();
    const auto asked = prompts_.asked();
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_EQ(asked[0].questions.size(), 1u);
    EXPECT_EQ(asked[0].questions[0].text, "Password: ");
    EXPECT_FALSE(asked[0].questions[0].echo);
    ASSERT_EQ(asked[1].questions.size(), 1u);
    EXPECT_EQ(asked[1].questions[0].text, "STRESS Password: ");

    // A wrong answer, or a cancelled round, fails the method; the server
    // offers nothing else, so the failed dialog follows.
    for (const std::intptr_t result : {1, 0}) {
        prompts_.clear();
        prompts_.script = {{WM_SSH2_KEYBOARD, result, {"wrong"}},
                           {WM_SSH2_KEYBOARD, 1, {"anything"}}};
        EXPECT_EQ(transport->open(), transport_failed);
        EXPECT_EQ(prompts_.messages().back(), WM_SSH2_AUTH_FAILED);
        EXPECT_EQ(transport->failure().what, session_end::cause::login_refused);
    }
}

// A name from ~/.ssh/config connects as `ssh NAME` would: its address,
// port, user and key file fill what the record leaves open.
TEST_F(Ssh2Login, AConfigAliasConnectsAsSshWould) {
    const std::string key = sshd_fixture::make_key(sshd_->make_folder("alias-key"), "ed25519");
    ASSERT_TRUE(sshd_->authorize(key));
    std::ofstream(ssh_folder() + "/config")
        << "Host lab-box\n  HostName 127.0.0.1\n  Port " << sshd_->strict_port()
        << "\nHost *\n  User " << sshd_->user() << "\n  IdentityFile " << key << "\n";
    auto transport =
        std::make_unique<ssh2>(protocol_setup{view_terminal, "host-uuid", "xterm", &prompts_});
    protocol_param block;
    block.ssh2.hostname = "lab-box";
    transport->set_param(block);
    ASSERT_EQ(transport->open(), 0);
    EXPECT_TRUE(shell_answers(*transport));
    EXPECT_TRUE(prompts_.asked().empty());
    EXPECT_EQ(transport->get_title(), "lab-box");
    transport->close();
}

// Names resolve to IPv6 as well; "localhost" may give ::1 first, and every
// address is tried until one answers.
TEST_F(Ssh2Login, IPv6AddressesAreReachedToo) {
    const int probe = ::socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 loopback{};
    loopback.sin6_family = AF_INET6;
    loopback.sin6_addr = in6addr_loopback;
    loopback.sin6_port = htons(sshd_->port());
    const bool has_ipv6 = probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr*>(&loopback),
                                                  sizeof loopback) == 0;
    if (probe >= 0) ::close(probe);
    if (!has_ipv6) GTEST_SKIP() << "the server does not listen on ::1 on this machine";
    for (const char* host : {"::1", "localhost"}) {
        prompts_.clear();
        prompts_.script = {{WM_SSH2_PASSWORD, 1, {std::string(sshd_fixture::password)}}};
        const auto transport = make(sshd_->port(), "", host);
        ASSERT_EQ(transport->open(), 0) << host;
        EXPECT_TRUE(shell_answers(*transport)) << host;
        transport->close();
    }
}

// The server's processes are frozen, so the connection stays open but
// nothing answers: the session ends by itself within three intervals.
TEST_F(Ssh2Login, ASessionWhoseServerStopsAnsweringEndsWithinThreeIntervals) {
    prompts_.script = {{WM_SSH2_PASSWORD, 1, {std::string(sshd_fixture::password)}}};
    const auto transport = make(sshd_->port());
    protocol_param block;
    transport->get_param(block);
    block.ssh2.keep_alive = true;
    block.ssh2.interval = 2;
    transport->set_param(block);
    ASSERT_EQ(transport->open(), 0);
    ASSERT_TRUE(shell_answers(*transport));
    const std::vector<pid_t> frozen = sshd_->connection_processes();
    ASSERT_FALSE(frozen.empty());
    for (const pid_t pid : frozen)
        kill(pid, SIGSTOP);
    const auto begun = steady::now();
    std::array<char, 8192> buffer;
    int count = 0;
    while (steady::now() - begun < 15s && (count = transport->read(buffer)) >= 0) {
        transport->set_size(24, 80);
        std::this_thread::sleep_for(10ms);
    }
    const auto took = steady::now() - begun;
    for (const pid_t pid : frozen)
        kill(pid, SIGCONT);
    EXPECT_LT(count, 0);
    EXPECT_EQ(transport->failure().what, session_end::cause::no_reply);
    EXPECT_LE(took, 3 * 2s + 1500ms);
    transport->close();
}

} // namespace
