// A terminal session's throughput over SSH2 against the echo path: the same
// 50 MB of text through the session core of a tab (worker, transport,
// parser and screen), once as `cat` output from a private sshd on
// 127.0.0.1, once replayed from a capture file by the echo transport. Each
// is timed to the moment a marker after the text shows on the screen, in
// turns for a few rounds. Prints the median times and the SSH2 session's
// speed as a share of the echo path's (1.0 is as fast). The server's side
// passes the text through a pseudo-terminal, which the echo path does not
// have: the time of `cat` into a pty read by script(1), with no SSH at
// all, is printed as a reference for what the pty alone costs on this
// machine. Needs root, for the sshd's test user.
// usage: ssh_bench [ROUNDS]

#include "platform/code_page.h"
#include "platform/message_target.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/ssh2_host_key.h"
#include "sshd_bench.h"
#include "support/screen_rows.h"
#include "terminal/terminal_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t text_size = 50'000'000;
// Shown after the text; the command that prints it does not contain it.
constexpr char16_t marker[] = u"END-OF-2";

// The bench's own server: its key is taken without asking; the screen
// updates need no answer.
class bench_window final : public message_target {
  public:
    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return msg == WM_SSH2_HOST_KEY ? host_key_accept_once : 0;
    }
};

// Lines of varied printable text ending in CR LF, as a shell's output
// arrives once the pty adds no CR of its own.
void write_text(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (std::size_t written = 0, n = 0; written < text_size; ++n) {
        line = "line " + std::to_string(n) + ": ";
        while (line.size() < 70)
            line += static_cast<char>('a' + (n * 7 + line.size()) % 26);
        line += "\r\n";
        out << line;
        written += line.size();
    }
}

bool marker_shown(terminal_session& session) {
    for (const std::u16string& row : test_support::screen_rows(session))
        if (row.find(marker) != std::u16string::npos) return true;
    return false;
}

bool wait_for_marker(terminal_session& session) {
    const auto deadline = clock_type::now() + 5min;
    while (!marker_shown(session)) {
        if (clock_type::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

double seconds_since(clock_type::time_point begun) {
    return std::chrono::duration<double>(clock_type::now() - begun).count();
}

void fail(const char* what) {
    std::fprintf(stderr, "ssh_bench: %s\n", what);
    std::exit(1);
}

// From the typed command to the marker; connecting and logging in are not timed.
double ssh2_round(const sshd_fixture& server, const std::string& file) {
    bench_window window;
    terminal_session session(&window, platform::cp_utf8);
    const std::unique_ptr<protocol> transport =
        create_protocol(server.login(), view_terminal, "", "xterm", &window);
    transport->set_owner(&window, &session);
    if (transport->start() != 1) fail("the SSH2 session did not start");
    const auto deadline = clock_type::now() + 30s;
    while (transport->state() != state_connected && clock_type::now() < deadline)
        std::this_thread::sleep_for(1ms);
    if (transport->state() != state_connected) fail("the SSH2 session did not connect");
    std::this_thread::sleep_for(300ms); // the shell's prompt
    const auto begun = clock_type::now();
    if (!session.input().push("stty -onlcr; cat " + file + "; echo END-OF-$((1+1))\n"))
        fail("the command was not taken");
    if (!wait_for_marker(session)) fail("the SSH2 output did not arrive");
    const double took = seconds_since(begun);
    transport->stop();
    return took;
}

double echo_round(const std::string& capture) {
    bench_window window;
    terminal_session session(&window, platform::cp_utf8);
    protocol_param block;
    block.kind = kind_echo;
    block.echo.file = capture;
    const std::unique_ptr<protocol> transport =
        create_protocol(block, view_terminal, "", "xterm", &window);
    transport->set_owner(&window, &session);
    const auto begun = clock_type::now();
    if (transport->start() != 1) fail("the echo session did not start");
    if (!wait_for_marker(session)) fail("the replay did not reach its end");
    const double took = seconds_since(begun);
    transport->stop();
    return took;
}

// `cat` into a pseudo-terminal whose output script(1) reads and throws away.
double pty_round(const std::string& file) {
    const auto begun = clock_type::now();
    if (std::system(("script -qc 'stty -onlcr; cat " + file + "' /dev/null >/dev/null").c_str()) !=
        0)
        fail("script(1) did not run");
    return seconds_since(begun);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    sshd_fixture server;
    const std::string home = start_sshd_for_bench(server, "ssh_bench");
    if (home.empty()) return 1;
    const std::string text = server.home() + "/text";
    write_text(text);
    const std::string capture = server.make_folder("capture") + "/text.cap";
    write_text(capture);
    std::ofstream(capture, std::ios::app | std::ios::binary) << "END-OF-2\r\n";

    std::vector<double> ssh2_times, echo_times, pty_times;
    for (int round = 0; round < rounds; ++round) {
        ssh2_times.push_back(ssh2_round(server, text));
        echo_times.push_back(echo_round(capture));
        pty_times.push_back(pty_round(text));
    }
    const double ssh2_seconds = median(ssh2_times), echo_seconds = median(echo_times),
                 pty_seconds = median(pty_times);
    std::printf("50 MB of text into a terminal session, median of %d rounds\n", rounds);
    std::printf("  SSH2 (cat on sshd)      %.2f s  %.1f MB/s\n", ssh2_seconds, 50 / ssh2_seconds);
    std::printf("  echo (replay)           %.2f s  %.1f MB/s\n", echo_seconds, 50 / echo_seconds);
    std::printf("  pty alone (script, no SSH) %.2f s  %.1f MB/s\n", pty_seconds, 50 / pty_seconds);
    std::printf("  SSH2 at %.2fx the echo path's speed, %.2fx the bare pty's\n",
                echo_seconds / ssh2_seconds, pty_seconds / ssh2_seconds);
    return 0;
}
