// A local forward's throughput against OpenSSH's `ssh -L` on the same
// private sshd in the same run: 256 MiB from a source on 127.0.0.1, read
// through the forwarded port to its end, in turns for a few rounds. The
// source sends once a client has asked with one byte, so a probe that only
// connects costs nothing. OpenSSH runs twice, with its own choice of cipher
// and with the cipher and MAC libssh2 negotiates, which tells how much of a
// difference is the cipher's. Prints the median throughputs and the
// ratios. Needs root, for the sshd's test user.
// usage: tunnel_bench [ROUNDS]

#include "platform/code_page.h"
#include "platform/message_target.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/ssh2_host_key.h"
#include "sshd_bench.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t transfer_size = 256u << 20;

class bench_window final : public message_target {
  public:
    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return msg == WM_SSH2_HOST_KEY ? host_key_accept_once : 0;
    }
};

void fail(const char* what) {
    std::fprintf(stderr, "tunnel_bench: %s\n", what);
    std::exit(1);
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Serves 256 MiB to every client that sends a byte, one client at a time.
class source {
  public:
    source() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            fail("the source could not listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~source() {
        running_ = false;
        thread_.join();
        close(listener_);
    }
    std::uint16_t port() const { return port_; }

  private:
    void serve() {
        const std::vector<char> block(1 << 20, 'x');
        while (running_) {
            pollfd ready{listener_, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            char asked;
            if (recv(client, &asked, 1, 0) == 1) {
                for (std::size_t sent = 0; sent < transfer_size;) {
                    const ssize_t n =
                        send(client, block.data(), std::min(block.size(), transfer_size - sent),
                             MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<std::size_t>(n);
                }
            }
            close(client);
        }
    }

    int listener_;
    std::uint16_t port_ = 0;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

// Seconds to read the whole transfer through `port`.
double fetch(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        fail("the forwarded port refused the connection");
    const auto begun = clock_type::now();
    if (send(fd, "g", 1, 0) != 1) fail("the request was not sent");
    std::vector<char> buffer(1 << 20);
    std::size_t received = 0;
    ssize_t n;
    while ((n = recv(fd, buffer.data(), buffer.size(), 0)) > 0)
        received += static_cast<std::size_t>(n);
    const double took = std::chrono::duration<double>(clock_type::now() - begun).count();
    close(fd);
    if (received != transfer_size) fail("the transfer arrived incomplete");
    return took;
}

double vantrel_round(const sshd_fixture& server, std::uint16_t target) {
    const std::uint16_t port = test_support::free_local_port();
    bench_window window;
    terminal_session terminal(&window, platform::cp_utf8);
    protocol_param block = server.login();
    block.ssh2.forwards = {{forward_kind::local, "", port, "127.0.0.1", target}};
    const auto session = create_protocol(block, view_terminal, "", "xterm", &window);
    session->set_owner(&window, &terminal);
    if (session->start() != 1 ||
        !test_support::wait_until([&] { return session->state() == state_connected; }, 30s) ||
        !test_support::wait_until([&] { return test_support::accepts_connections(port); }, 10s))
        fail("the SSH2 session did not start forwarding");
    const double took = fetch(port);
    session->stop();
    return took;
}

double openssh_round(const sshd_fixture& server, const std::string& key, std::uint16_t target,
                     const std::vector<std::string>& cipher) {
    const std::uint16_t port = test_support::free_local_port();
    std::vector<std::string> argv{"ssh",
                                  "-N",
                                  "-T",
                                  "-i",
                                  key,
                                  "-p",
                                  std::to_string(server.port()),
                                  "-o",
                                  "BatchMode=yes",
                                  "-o",
                                  "StrictHostKeyChecking=no",
                                  "-o",
                                  "UserKnownHostsFile=/dev/null",
                                  "-o",
                                  "LogLevel=ERROR",
                                  "-L",
                                  std::to_string(port) + ":127.0.0.1:" + std::to_string(target)};
    argv.insert(argv.end(), cipher.begin(), cipher.end());
    argv.push_back(server.user() + "@127.0.0.1");
    test_support::child_process ssh(argv);
    if (!test_support::wait_until([&] { return test_support::accepts_connections(port); }, 30s))
        fail("ssh -L did not start forwarding");
    return fetch(port);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    sshd_fixture server;
    const std::string home = start_sshd_for_bench(server, "tunnel_bench");
    if (home.empty()) return 1;
    const std::string key = sshd_fixture::make_key(home, "ed25519");
    if (key.empty() || !server.authorize(key)) fail("no key for ssh");
    const source data;
    const std::vector<std::string> same_cipher{"-c", "aes128-ctr", "-m", "hmac-sha2-256"};

    std::vector<double> vantrel, openssh, openssh_same;
    for (int round = 0; round < rounds; ++round) {
        vantrel.push_back(vantrel_round(server, data.port()));
        openssh.push_back(openssh_round(server, key, data.port(), {}));
        openssh_same.push_back(openssh_round(server, key, data.port(), same_cipher));
    }
    const double mib = static_cast<double>(transfer_size >> 20);
    const double ours = mib / median(vantrel), theirs = mib / median(openssh),
                 theirs_same = mib / median(openssh_same);
    std::printf("256 MiB through a local forward, median of %d rounds\n", rounds);
    std::printf("  Vantrel (libssh2)                      %7.1f MiB/s\n", ours);
    std::printf("  ssh -L (its own cipher)                %7.1f MiB/s\n", theirs);
    std::printf("  ssh -L (aes128-ctr, hmac-sha2-256)     %7.1f MiB/s\n", theirs_same);
    std::printf("  Vantrel at %.2fx ssh's speed, %.2fx with the same cipher\n", ours / theirs,
                ours / theirs_same);
    return 0;
}
