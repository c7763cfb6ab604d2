// A session closed while its host name is still being looked up closes at
// once: the lookup is abandoned, not waited for. The slow resolver is a
// name server of the test's own that never answers, in a mount and network
// namespace of a child process, so nothing outside the test is asked.

#include "platform/code_page.h"
#include "session/create_protocol.h"
#include "support/message_recorder.h"
#include "support/temp_folder.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono;
using test_support::message_recorder;

// In this (child) process: a private network with the loopback up, a
// resolv.conf naming 127.0.0.1, and a UDP socket there that never answers.
// The socket is returned, -1 when the process could not be set up so.
int silent_name_server(const std::string& resolv_conf) {
    if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(resolv_conf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return -1;
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    if (ioctl(control, SIOCGIFFLAGS, &request) != 0) return -1;
    request.ifr_flags |= IFF_UP;
    if (ioctl(control, SIOCSIFFLAGS, &request) != 0) return -1;
    ::close(control);
    const int server = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(53);
    if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    return server;
}

// How long the stop of a session to `kind` took, in milliseconds, with the
// session's lookup waiting on the silent name server; -1 when the child
// could not be set up.
long stop_during_lookup(int kind, const std::string& resolv_conf) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(ends[0]);
        long took = -1;
        if (silent_name_server(resolv_conf) >= 0) {
            protocol_param block;
            block.kind = kind;
            block.ssh2.hostname = block.telnet.hostname = "slow.vantrel-test.example";
            block.ssh2.port = block.telnet.port = 22;
            message_recorder window;
            terminal_session session(&window, platform::cp_utf8);
            const std::unique_ptr<protocol> worker =
                create_protocol(block, view_terminal, "", "xterm");
            worker->set_owner(&window, &session);
            if (worker->start() == 1 &&
                test_support::wait_until([&] { return worker->state() == state_connecting; })) {
                std::this_thread::sleep_for(300ms); // inside the lookup by now
                const auto begun = steady_clock::now();
                worker->stop();
                took = duration_cast<milliseconds>(steady_clock::now() - begun).count();
            }
        }
        const bool written = write(ends[1], &took, sizeof took) == sizeof took;
        _exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    long took = -1;
    pollfd wanted{ends[0], POLLIN, 0};
    if (poll(&wanted, 1, 30000) != 1 || read(ends[0], &took, sizeof took) != sizeof took) took = -1;
    ::close(ends[0]);
    kill(pid, SIGKILL); // only if it is still there: the wait above is bounded
    waitpid(pid, nullptr, 0);
    return took;
}

TEST(LookupStop, ASessionClosedDuringASlowLookupClosesAtOnce) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for the namespaces of the silent name server";
    test_support::temp_folder folder{"vantrel-lookup"};
    ASSERT_TRUE(folder.made());
    const std::string resolv_conf = (folder.path() / "resolv.conf").string();
    // One try of 20 seconds: a stop that waited for it could not pass.
    std::ofstream(resolv_conf) << "nameserver 127.0.0.1\noptions timeout:20 attempts:1\n";
    for (const int kind : {kind_telnet, kind_ssh2}) {
        const long took = stop_during_lookup(kind, resolv_conf);
        ASSERT_GE(took, 0) << "kind " << kind << ": the child could not be set up";
        EXPECT_LT(took, 1500) << "kind " << kind;
    }
}

} // namespace
