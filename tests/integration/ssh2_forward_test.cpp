// Port forwarding through SSH2 sessions against the private sshd, with
// python's HTTP server on the loopback address as the forwarded service
// and curl as the client: local, remote and dynamic (SOCKS) rules, many
// connections beside a streaming shell, a rule whose port is taken, and a
// stop while connections are open.

#include "platform/code_page.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/ssh2_host_key.h"
#include "session/tunnel_board.h"
#include "sshd_fixture.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"
#include "terminal/text_tap.h"

#include <algorithm>
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>

namespace {

using namespace std::chrono_literals;
using test_support::child_process;
using test_support::free_local_port;
using test_support::wait_until;

// Takes the test server's key without asking; nothing else needs an answer.
class accepting_window final : public message_target {
  public:
    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return msg == WM_SSH2_HOST_KEY ? host_key_accept_once : 0;
    }
};

// Everything the shell printed, line feeds included, carriage returns left out.
class collected_text final : public text_tap {
  public:
    void received_text(std::string_view text) override {
        std::lock_guard lock(mutex_);
        for (const char c : text)
            if (c != '\r') text_ += c;
    }
    bool has(std::string_view part) const {
        std::lock_guard lock(mutex_);
        return text_.find(part) != std::string::npos;
    }

  private:
    mutable std::mutex mutex_;
    std::string text_;
};

// A session of the test user with `rules`, its shell output collected.
struct forwarding_session {
    accepting_window window;
    terminal_session terminal{&window, platform::cp_utf8};
    collected_text shell;
    std::unique_ptr<protocol> worker;

    forwarding_session(const sshd_fixture& server, std::vector<forward_rule> rules) {
        protocol_param block = server.login();
        block.ssh2.forwards = std::move(rules);
        worker = create_protocol(block, view_terminal, "host-uuid", "xterm", &window);
        terminal.set_text_tap(&shell);
        worker->set_owner(&window, &terminal);
    }
    ~forwarding_session() {
        worker->release();
        terminal.set_text_tap(nullptr);
    }
    bool connect() {
        return worker->start() == 1 &&
               wait_until([&] { return worker->state() == state_connected; }, 10s);
    }
};

std::vector<tunnel_status> board_rules() {
    return tunnel_board::shared().snapshot();
}

const tunnel_status* rule_shown(const std::vector<tunnel_status>& board, const std::string& rule) {
    const auto found = std::ranges::find(board, rule, &tunnel_status::rule);
    return found == board.end() ? nullptr : &*found;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Ssh2Forward : public sshd_suite<> {
  protected:
    static void SetUpTestSuite() {
        sshd_suite::SetUpTestSuite();
        if (!skip_reason_.empty()) return;
        site_ = sshd_->make_folder("site");
        std::mt19937 random(7);
        std::string bytes(3 << 20, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random());
        std::ofstream(site_ + "/file.bin", std::ios::binary) << bytes;
        http_port_ = free_local_port();
        http_ =
            new child_process({"/usr/bin/python3", "-m", "http.server", std::to_string(http_port_),
                               "--bind", "127.0.0.1", "--directory", site_});
        if (!wait_until([] { return test_support::accepts_connections(http_port_); }, 10s))
            skip_reason_ = "python3 -m http.server did not start";
    }
    static void TearDownTestSuite() {
        delete http_; // stops it by its PID
        http_ = nullptr;
        sshd_suite::TearDownTestSuite();
    }

    static std::string file_url(const std::string& host, std::uint16_t port) {
        return "http://" + host + ":" + std::to_string(port) + "/file.bin";
    }
    // curl's exit status, its download in `name` below the test's folder.
    int fetch(const std::vector<std::string>& options, const std::string& url,
              const std::string& name) const {
        std::vector<std::string> argv{"curl", "-sS", "--max-time",
                                      "30",   "-o",  config_ + "/" + name};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(url);
        return child_process(argv).wait(40s);
    }
    std::string fetched(const std::string& name) const { return read_file(config_ + "/" + name); }
    static std::string original() { return read_file(site_ + "/file.bin"); }

    inline static std::string site_;
    inline static std::uint16_t http_port_ = 0;
    inline static child_process* http_ = nullptr;
};

// The file arrives whole through each kind of rule, and the board shows
// every rule listening with the bytes it carried.
TEST_F(Ssh2Forward, EveryKindOfRuleCarriesAFileByteForByte) {
    const std::uint16_t local = free_local_port(), dynamic = free_local_port(),
                        remote = free_local_port();
    const forward_rule rules[] = {
        {forward_kind::local, "", local, "127.0.0.1", http_port_},
        {forward_kind::dynamic, "", dynamic, "", 0},
        {forward_kind::remote, "", remote, "127.0.0.1", http_port_},
    };
    forwarding_session session(*sshd_, {std::begin(rules), std::end(rules)});
    ASSERT_TRUE(session.connect());
    ASSERT_TRUE(wait_until([&] {
        const auto board = board_rules();
        return std::ranges::all_of(rules, [&](const forward_rule& rule) {
            const tunnel_status* shown = rule_shown(board, forward_option(rule));
            return shown && shown->now == tunnel_status::state::listening;
        });
    }));

    const std::string socks = "127.0.0.1:" + std::to_string(dynamic);
    EXPECT_EQ(fetch({}, file_url("127.0.0.1", local), "local.bin"), 0);
    EXPECT_EQ(fetch({"--socks5-hostname", socks}, file_url("localhost", http_port_), "socks5.bin"),
              0);
    EXPECT_EQ(fetch({"--socks4a", socks}, file_url("localhost", http_port_), "socks4a.bin"), 0);
    // Seen from the server's side: its own loopback port leads back here.
    EXPECT_EQ(fetch({}, file_url("127.0.0.1", remote), "remote.bin"), 0);
    for (const char* name : {"local.bin", "socks5.bin", "socks4a.bin", "remote.bin"})
        EXPECT_TRUE(fetched(name) == original()) << name << " differs";

    const std::uint64_t size = original().size();
    EXPECT_TRUE(wait_until([&] {
        const auto board = board_rules();
        const tunnel_status* shown = rule_shown(board, forward_option(rules[0]));
        return shown && shown->bytes_received >= size && shown->bytes_sent > 0 &&
               shown->connections == 0;
    })) << "the local rule's counts";
    EXPECT_EQ(session.worker->stop(), 1);
    EXPECT_FALSE(rule_shown(board_rules(), forward_option(rules[0])))
        << "a stopped session's rules leave the board";
}

// Fifty downloads at once through one session while the shell streams a
// long output: every download arrives whole, and so does the output, in order.
TEST_F(Ssh2Forward, ManyConnectionsBesideAStreamingShell) {
    const std::uint16_t local = free_local_port();
    forwarding_session session(*sshd_, {{forward_kind::local, "", local, "127.0.0.1", http_port_}});
    ASSERT_TRUE(session.connect());
    ASSERT_TRUE(wait_until([&] { return test_support::accepts_connections(local); }));

    ASSERT_TRUE(
        session.terminal.input().push("stty -onlcr; seq 1 100000; echo SEQ-$((4*5))-END\n"));
    std::vector<std::unique_ptr<child_process>> clients;
    for (int i = 0; i < 50; ++i)
        clients.push_back(std::make_unique<child_process>(std::vector<std::string>{
            "curl", "-sS", "--max-time", "60", "-o", config_ + "/many-" + std::to_string(i),
            file_url("127.0.0.1", local)}));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(clients[i]->wait(90s), 0) << "download " << i;
        EXPECT_TRUE(fetched("many-" + std::to_string(i)) == original()) << "download " << i;
    }
    EXPECT_TRUE(wait_until([&] { return session.shell.has("SEQ-20-END"); }, 60s));
    // The first number may follow the prompt on its line.
    std::string expected = "1\n";
    for (int n = 2; n <= 100000; ++n)
        expected += std::to_string(n) + "\n";
    EXPECT_TRUE(session.shell.has(" " + expected) || session.shell.has("\n" + expected))
        << "the shell's output is incomplete or out of order";
}

// A rule whose port another program holds shows why, and the session and
// its other rules carry on.
TEST_F(Ssh2Forward, ARuleOnABusyPortReportsItAndTheShellStillWorks) {
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(holder, 1), 0);
    ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const forward_rule busy{forward_kind::local, "", ntohs(address.sin_port), "127.0.0.1",
                            http_port_};
    const forward_rule free{forward_kind::local, "", free_local_port(), "127.0.0.1", http_port_};

    forwarding_session session(*sshd_, {busy, free});
    ASSERT_TRUE(session.connect());
    const auto board = board_rules();
    const tunnel_status* shown = rule_shown(board, forward_option(busy));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->now, tunnel_status::state::failed);
    EXPECT_EQ(shown->error, "Address already in use");
    ASSERT_TRUE(session.terminal.input().push("echo still-$((6*7))\n"));
    EXPECT_TRUE(wait_until([&] { return session.shell.has("still-42"); }, 10s));
    EXPECT_EQ(fetch({}, file_url("127.0.0.1", free.port), "free.bin"), 0);
    EXPECT_TRUE(fetched("free.bin") == original());
    close(holder);
}

// Connections held open by their clients do not hold up the stop, and the
// clients see their connections end.
TEST_F(Ssh2Forward, StopWithOpenConnectionsEndsThemAtOnce) {
    const std::uint16_t local = free_local_port();
    forwarding_session session(*sshd_,
                               {{forward_kind::local, "", local, "127.0.0.1", sshd_->port()}});
    ASSERT_TRUE(session.connect());
    ASSERT_TRUE(wait_until([&] { return test_support::accepts_connections(local); }));
    std::vector<int> clients;
    for (int i = 0; i < 5; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(local);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval limit{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char banner[8] = {};
        ASSERT_EQ(recv(fd, banner, 7, MSG_WAITALL), 7) << "the forwarded server's greeting";
        EXPECT_STREQ(banner, "SSH-2.0");
        clients.push_back(fd);
    }
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(session.worker->stop(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1500ms);
    for (const int fd : clients) {
        char rest[256];
        ssize_t got;
        while ((got = recv(fd, rest, sizeof rest, 0)) > 0) {
        }
        EXPECT_EQ(got, 0) << "the connection was left open";
        close(fd);
    }
}

} // namespace
