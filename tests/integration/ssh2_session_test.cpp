// SSH2 sessions against a private sshd: logins with and without prompts,
// host keys, window changes, keep-alive, bulk output and the end of a
// session. The prompts are answered by a scripted window.

#include "platform/base64.h"
#include "platform/code_page.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/ssh2.h"
#include "session/ssh2_host_key.h"
#include "sshd_fixture.h"
#include "support/message_recorder.h"
#include "support/screen_rows.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"
#include "terminal/terminal_settings.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using test_support::message_recorder;
using test_support::wait_until;

using namespace std::chrono_literals;
using steady = std::chrono::steady_clock;

// Answers the login prompts from a script and the host-key question with
// one fixed answer; records what was asked.
class scripted_prompts final : public message_target {
  public:
    struct answer {
        unsigned msg;
        std::intptr_t result;
        std::string text; // the user name or password entered
    };

    std::deque<answer> script;
    std::intptr_t key_answer = host_key_accept_once;

    void post(unsigned, std::uintptr_t, std::intptr_t) override {}

    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                       std::stop_token) override {
        std::lock_guard lock(mutex_);
        if (msg == WM_SSH2_HOST_KEY) {
            key_prompts_.push_back(*reinterpret_cast<const ssh2_host_key_prompt*>(lparam));
            return key_answer;
        }
        asked_.push_back(msg);
        if (script.empty() || script.front().msg != msg) return 0; // unexpected: declined
        const answer next = script.front();
        script.pop_front();
        auto& transport = ssh2_account::from_wparam(wparam);
        if (msg == WM_SSH2_USERNAME) transport.set_username(next.text);
        if (msg == WM_SSH2_PASSWORD) transport.set_password(next.text);
        return next.result;
    }

    std::vector<unsigned> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    std::vector<ssh2_host_key_prompt> key_prompts() const {
        std::lock_guard lock(mutex_);
        return key_prompts_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<unsigned> asked_;
    std::vector<ssh2_host_key_prompt> key_prompts_;
};

class Ssh2Session : public sshd_suite<> {
  protected:
    static protocol_param block_for(std::string user, std::string password) {
        return sshd_->login(std::move(user), std::move(password));
    }
    // The transport alone, driven by the test.
    std::unique_ptr<ssh2> make(std::string user, std::string password, int view = view_terminal,
                               std::string terminal_type = "xterm") const {
        auto transport = std::make_unique<ssh2>(
            protocol_setup{view, "host-uuid", std::move(terminal_type), &prompts_});
        transport->set_param(block_for(std::move(user), std::move(password)));
        return transport;
    }
    // A session with its worker.
    std::unique_ptr<protocol> make_session(std::string user, std::string password,
                                           int view = view_terminal) const {
        return create_protocol(block_for(std::move(user), std::move(password)), view, "host-uuid",
                               "xterm", &prompts_);
    }
    std::unique_ptr<ssh2> make_logged_in() const {
        return make(sshd_->user(), std::string(sshd_fixture::password));
    }

    // The window changes the server has logged, once at least `expected`
    // have arrived or the log had time to catch up.
    static int window_changes(int expected) {
        const auto logged = [] { return sshd_->count_in_log("req window-change"); };
        (void)wait_until([&] { return logged() >= expected; }, 2s);
        return logged();
    }

    static std::string user() { return sshd_->user(); }
    static std::string password() { return std::string(sshd_fixture::password); }

    mutable scripted_prompts prompts_; // answers every transport made here
};

// Reads until `wanted` has arrived or the session ended; all that arrived.
std::string read_until(ssh2& transport, std::string_view wanted, std::chrono::seconds limit = 10s) {
    std::string received;
    std::array<char, protocol::read_size> buffer;
    const auto deadline = steady::now() + limit;
    while (received.find(wanted) == std::string::npos && steady::now() < deadline) {
        const int count = transport.read(buffer);
        if (count < 0) break;
        if (count == 0) std::this_thread::sleep_for(2ms);
        received.append(buffer.data(), static_cast<std::size_t>(std::max(count, 0)));
    }
    return received;
}

bool send_text(ssh2& transport, std::string_view text) {
    return transport.write({text.data(), text.size()}) == static_cast<int>(text.size());
}

// Calls set_size the way the worker does, every 10 ms for `time`.
void keep_sizing(ssh2& transport, std::uint16_t rows, std::uint16_t cols,
                 std::chrono::milliseconds time) {
    const auto end = steady::now() + time;
    while (steady::now() < end) {
        transport.set_size(rows, cols);
        std::this_thread::sleep_for(10ms);
    }
}

TEST_F(Ssh2Session, StoredCredentialsLogInWithoutAnyPrompt) {
    const auto transport = make_logged_in();
    ASSERT_EQ(transport->open(), 0);
    EXPECT_TRUE(prompts_.asked().empty());
    ASSERT_TRUE(send_text(*transport, "echo answer-$((6*7))\n"));
    EXPECT_NE(read_until(*transport, "answer-42").find("answer-42"), std::string::npos);
    transport->close();
}

// The user name is asked once; after a refused password only the password
// is asked again, and a reconnect uses what was entered without asking.
TEST_F(Ssh2Session, PromptsAskOnlyForWhatIsMissingOrWrong) {
    prompts_.script = {{WM_SSH2_USERNAME, 1, user()},
                       {WM_SSH2_PASSWORD, 1, "wrong"},
                       {WM_SSH2_AUTH_FAILED, 1, ""},
                       {WM_SSH2_PASSWORD, 1, password()}};
    const auto transport = make("", "");
    ASSERT_EQ(transport->open(), 0);
    const std::vector<unsigned> expected = {WM_SSH2_USERNAME, WM_SSH2_PASSWORD, WM_SSH2_AUTH_FAILED,
                                            WM_SSH2_PASSWORD};
    EXPECT_EQ(prompts_.asked(), expected);
    EXPECT_EQ(transport->username(), user());
    transport->close();

    ASSERT_EQ(transport->open(), 0);
    EXPECT_EQ(prompts_.asked(), expected);
    transport->close();
}

TEST_F(Ssh2Session, CancellingAnyPromptFailsTheOpen) {
    struct cancel_case {
        const char* what;
        std::string user, password;
        std::deque<scripted_prompts::answer> script;
        session_end::cause why; // a cancelled question is no failure to report
    };
    const std::vector<cancel_case> cases = {
        {"user name", "", "", {{WM_SSH2_USERNAME, 0, ""}}, session_end::cause::none},
        {"password", user(), "", {{WM_SSH2_PASSWORD, 0, ""}}, session_end::cause::none},
        {"login failed",
         user(),
         "wrong",
         {{WM_SSH2_AUTH_FAILED, 0, ""}},
         session_end::cause::login_refused},
    };
    for (const cancel_case& c : cases) {
        prompts_.script = c.script;
        const auto transport = make(c.user, c.password);
        EXPECT_EQ(transport->open(), transport_failed) << c.what;
        EXPECT_TRUE(prompts_.script.empty()) << c.what;
        EXPECT_EQ(transport->failure().what, c.why) << c.what;
    }
}

TEST_F(Ssh2Session, AnUnknownHostKeyIsAskedOnceAndRememberedWhenChosen) {
    prompts_.key_answer = host_key_remember;
    const auto transport = make_logged_in();
    ASSERT_EQ(transport->open(), 0);
    transport->close();
    ASSERT_EQ(prompts_.key_prompts().size(), 1u);
    const ssh2_host_key_prompt asked = prompts_.key_prompts().front();
    EXPECT_FALSE(asked.changed());
    EXPECT_EQ(asked.host, "[127.0.0.1]:" + std::to_string(sshd_->port()));
    EXPECT_EQ(asked.key_type, "ssh-ed25519");
    EXPECT_EQ(asked.fingerprint.rfind("SHA256:", 0), 0u);

    ASSERT_EQ(transport->open(), 0);
    transport->close();
    EXPECT_EQ(prompts_.key_prompts().size(), 1u);
    std::ifstream own(config_ + "/known_hosts");
    std::string line;
    EXPECT_TRUE(std::getline(own, line));
    EXPECT_NE(line.find(sshd_->host_key_line()), std::string::npos) << line;
}

TEST_F(Ssh2Session, AHostKeyAcceptedOnceIsAskedAgainAndARefusedOneFails) {
    const auto transport = make_logged_in();
    ASSERT_EQ(transport->open(), 0);
    transport->close();
    prompts_.key_answer = host_key_refuse;
    EXPECT_EQ(transport->open(), transport_failed);
    EXPECT_EQ(prompts_.key_prompts().size(), 2u);
    EXPECT_FALSE(std::ifstream(config_ + "/known_hosts").good());
}

// Keys from the user's own known_hosts count, and a key that differs from
// the one on record is refused even when the user would accept it.
TEST_F(Ssh2Session, AKnownKeyPassesAndAChangedKeyIsRefused) {
    const std::string host = "[127.0.0.1]:" + std::to_string(sshd_->port());
    std::filesystem::create_directories(config_ + "/.ssh");
    std::ofstream(config_ + "/.ssh/known_hosts") << host << " " << sshd_->host_key_line() << "\n";
    prompts_.key_answer = host_key_remember;
    const auto transport = make_logged_in();
    ASSERT_EQ(transport->open(), 0);
    transport->close();
    EXPECT_TRUE(prompts_.key_prompts().empty());

    const std::string other = new_public_key_line(config_, "ed25519");
    ASSERT_FALSE(other.empty());
    std::ofstream(config_ + "/.ssh/known_hosts") << host << " " << other << "\n";
    EXPECT_EQ(transport->open(), transport_failed);
    ASSERT_EQ(prompts_.key_prompts().size(), 1u);
    const ssh2_host_key_prompt warning = prompts_.key_prompts().front();
    EXPECT_TRUE(warning.changed());
    const std::string other_blob = *platform::base64_decode(other.substr(other.find(' ') + 1));
    EXPECT_EQ(warning.known_fingerprint, sha256_fingerprint(other_blob));
    EXPECT_NE(warning.fingerprint, warning.known_fingerprint);
    EXPECT_FALSE(std::ifstream(config_ + "/known_hosts").good());
}

// One window change per new size, whatever the number of passes: the
// remote shell sees the size, the server's log counts the requests.
TEST_F(Ssh2Session, EachNewSizeSendsExactlyOneWindowChange) {
    const auto transport = make_logged_in();
    ASSERT_EQ(transport->open(), 0);
    const int before = window_changes(0);
    keep_sizing(*transport, 24, 80, 200ms);
    keep_sizing(*transport, 30, 100, 200ms);
    ASSERT_TRUE(send_text(*transport, "echo size=$(stty size)=\n"));
    EXPECT_NE(read_until(*transport, "size=30 100=").find("size=30 100="), std::string::npos);
    EXPECT_EQ(window_changes(before + 2), before + 2);
    transport->close();
}

// With an interval of one second the keep-alive repeats the size after
// two whole seconds; without keep-alive an idle session sends nothing.
TEST_F(Ssh2Session, KeepAliveRepeatsTheSizeOnAnIdleSessionOnlyWhenOn) {
    for (const bool keep_alive : {false, true}) {
        protocol_param block;
        const auto transport = make_logged_in();
        transport->get_param(block);
        block.ssh2.keep_alive = keep_alive;
        block.ssh2.interval = 1;
        transport->set_param(block);
        ASSERT_EQ(transport->open(), 0);
        const int before = window_changes(0);
        keep_sizing(*transport, 24, 80, 3500ms);
        const int sent = window_changes(before + (keep_alive ? 2 : 1)) - before;
        if (keep_alive) {
            EXPECT_GE(sent, 2);
            EXPECT_LE(sent, 3);
        } else {
            EXPECT_EQ(sent, 1);
        }
        transport->close();
    }
}

// The shell exits after the output, so the whole of it arrives before the
// session reports its end.
TEST_F(Ssh2Session, BulkOutputArrivesCompleteThenTheServerEndsTheSession) {
    const auto transport = make_logged_in();
    ASSERT_EQ(transport->open(), 0);
    ASSERT_TRUE(send_text(*transport, "stty -onlcr; seq 1 200000; exit\n"));
    std::string received;
    std::array<char, protocol::read_size> buffer;
    const auto deadline = steady::now() + 30s;
    int count = 0;
    while (steady::now() < deadline && (count = transport->read(buffer)) >= 0) {
        if (count == 0) std::this_thread::sleep_for(1ms);
        received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    EXPECT_LT(count, 0) << "the session did not end";
    std::string expected;
    for (int n = 1; n <= 200000; ++n)
        expected += std::to_string(n) + "\n";
    EXPECT_NE(received.find(expected), std::string::npos) << received.size() << " bytes";
    transport->close();
}

// The shell learns the terminal type and the program's locale, as
// OpenSSH's client with "SendEnv LANG LC_*" would tell it.
TEST_F(Ssh2Session, TheShellGetsTheTerminalTypeAndTheLocale) {
    const char* const old_lang = std::getenv("LANG");
    const std::string kept = old_lang ? old_lang : "";
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("LC_TIME", "POSIX", 1);
    const auto transport =
        make(user(), password(), view_terminal, terminal_settings{}.console_type);
    const int opened = transport->open();
    old_lang ? ::setenv("LANG", kept.c_str(), 1) : ::unsetenv("LANG");
    ::unsetenv("LC_TIME");
    ASSERT_EQ(opened, 0);
    ASSERT_TRUE(send_text(*transport, "echo \"T=$TERM L=$LANG $LC_TIME.\"\n"));
    const std::string received = read_until(*transport, "T=xterm-256color L=C.UTF-8 POSIX.");
    EXPECT_NE(received.find("T=xterm-256color L=C.UTF-8 POSIX."), std::string::npos) << received;
    transport->close();
}

TEST_F(Ssh2Session, AnExplorerLearnsTheRemoteFolderAndTellsItsOwner) {
    struct ready_recorder final : message_target {
        void post(unsigned, std::uintptr_t, std::intptr_t) override {}
        std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                           std::stop_token) override {
            if (msg == WM_SFTP_READY) {
                host = reinterpret_cast<const char*>(wparam);
                folder = reinterpret_cast<const char*>(lparam);
            }
            return 1;
        }
        std::string host, folder;
    } owner;
    const auto session = make_session(user(), password(), view_explorer);
    session->set_owner(&owner);
    ASSERT_EQ(session->start(), 1);
    ASSERT_TRUE(wait_until([&] { return session->state() == state_connected; }, 10s));
    const auto& transport = static_cast<const ssh2&>(session->get_transport());
    EXPECT_EQ(transport.remote_folder(), sshd_->home());
    EXPECT_EQ(owner.host, "127.0.0.1");
    EXPECT_EQ(owner.folder, sshd_->home());
    EXPECT_EQ(session->stop(), 1);
}

// The whole path of a tab: the worker asks for the user name from its own
// thread, then typed input reaches the shell and its answer the screen.
TEST_F(Ssh2Session, ThroughTheWorkerAShellAnswersOnTheTerminal) {
    prompts_.script = {{WM_SSH2_USERNAME, 1, user()}};
    message_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    const auto transport = make_session("", password());
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);
    ASSERT_TRUE(wait_until([&] { return transport->state() == state_connected; }, 10s));
    ASSERT_TRUE(session.input().push("echo answer-$((6*7))\n"));
    const auto screen_has = [&](std::string_view text) {
        for (const std::u16string& row : test_support::screen_rows(session)) {
            std::string line;
            for (const char16_t ch : row)
                line += ch < 0x80 ? char(ch) : '?';
            if (line.find(text) != std::string::npos && line.find("$((") == std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(wait_until([&] { return screen_has("answer-42"); }, 10s));
    EXPECT_EQ(transport->stop(), 1);
    EXPECT_EQ(transport->state(), state_closed);
    EXPECT_EQ(prompts_.asked(), std::vector<unsigned>{WM_SSH2_USERNAME});
}

// "pwd" runs in the user's shell, so an odd shell stands in for a server
// whose reply never ends its line: the explorer still starts, without a
// remote folder, and within the time limit.
TEST_F(Ssh2Session, AnOddPwdReplyGivesAnEmptyRemoteFolderWithoutHanging) {
    struct odd_reply {
        const char* what;
        const char* script;
    };
    const std::vector<odd_reply> cases = {
        {"no line feed", "printf /home/partial; sleep 6"},
        {"early end", "printf /home/cut"},
        {"full buffer", "head -c 3000 /dev/zero | tr '\\0' x; sleep 6"},
    };
    for (const odd_reply& c : cases) {
        ASSERT_TRUE(sshd_->set_shell(c.script)) << c.what;
        const auto transport = make(user(), password(), view_explorer);
        const auto begun = steady::now();
        EXPECT_EQ(transport->open(), 0) << c.what;
        EXPECT_LT(steady::now() - begun, 10s) << c.what;
        EXPECT_EQ(transport->remote_folder(), "") << c.what;
        transport->close();
    }
    EXPECT_TRUE(sshd_->set_shell(""));
}

// A peer that accepts the connection but never speaks: the handshake waits
// until stop shuts the socket down.
TEST(Ssh2Stop, StopDuringAStalledHandshakeReturnsWithinAboutASecond) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    protocol_param block;
    block.kind = kind_ssh2;
    block.ssh2.hostname = "127.0.0.1";
    block.ssh2.port = ntohs(address.sin_port);
    block.ssh2.username = "nobody";
    block.ssh2.password = "none";
    message_recorder window;
    terminal_session session(&window, platform::cp_utf8);
    const std::unique_ptr<protocol> transport = create_protocol(block, view_terminal, "", "xterm");
    transport->set_owner(&window, &session);
    ASSERT_EQ(transport->start(), 1);
    EXPECT_TRUE(wait_until([&] { return transport->state() == state_connecting; }));
    std::this_thread::sleep_for(200ms);

    const auto begun = steady::now();
    EXPECT_EQ(transport->stop(), 1);
    EXPECT_LT(steady::now() - begun, 2500ms);
    EXPECT_EQ(transport->state(), state_closed);
    ::close(listener);
}

} // namespace
