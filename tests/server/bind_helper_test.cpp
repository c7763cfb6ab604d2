// vantrel-bind and the servers' use of it. The helper refuses every request
// it was not made for, and a pair made by anyone but its parent. As an
// ordinary user without capabilities, in a network namespace of the test's
// own, the three servers start on ports 67, 69 and 80 through the helper;
// without it, a start says what to do instead.

#include "server/bind_helper.h"
#include "server/dhcpd.h"
#include "server/httpd.h"
#include "server/tftpd.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr uid_t nobody = 65534;
const std::string helper = std::string(VANTREL_BIN_DIR) + "/vantrel-bind";

// `argv` with our end of a fresh pair kept and theirs at the helper's
// descriptor: what bind_helper does, with any program in between.
struct spawned_pair {
    pid_t pid = -1;
    platform::unique_fd ours;

    explicit spawned_pair(const std::vector<std::string>& argv) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
        ours.reset(ends[0]);
        platform::unique_fd theirs(fcntl(ends[1], F_DUPFD_CLOEXEC, 10));
        ::close(ends[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, theirs.get(), bind_wire::helper_fd);
        posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Whether a request gets any answer before the helper ends.
    bool answered(const bind_wire::request& request) {
        if (send(ours.get(), &request, sizeof request, MSG_NOSIGNAL) < 0) return false;
        pollfd wanted{ours.get(), POLLIN, 0};
        bind_wire::reply reply;
        return poll(&wanted, 1, 5000) == 1 && recv(ours.get(), &reply, sizeof reply, 0) > 0;
    }
    int exit_status() {
        ours.reset();
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

bind_wire::request tftp_request(std::uint16_t port) {
    bind_wire::request request;
    request.kind = bind_wire::udp;
    request.address = htonl(INADDR_LOOPBACK);
    request.port = port;
    return request;
}

TEST(bind_helper, refuses_every_request_it_was_not_made_for) {
    struct refused_case {
        const char* what;
        std::function<void(bind_wire::request&)> change;
        long length_change = 0;
    };
    const refused_case cases[] = {
        {"a port above 1023, which needs no helper", [](auto& r) { r.port = 1024; }},
        {"port 0, any port", [](auto& r) { r.port = 0; }},
        {"a TCP port above 1023", [](auto& r) { r.kind = bind_wire::tcp, r.port = 8080; }},
        {"another socket type", [](auto& r) { r.kind = 3; }},
        {"no socket type", [](auto& r) { r.kind = 0; }},
        {"a foreign magic", [](auto& r) { r.magic ^= 1; }},
        {"padding that is not zero", [](auto& r) { r.reserved[1] = 1; }},
        {"a short request", [](auto&) {}, -1},
        {"a long request", [](auto&) {}, +1},
        {"a device on TCP", [](auto& r) { r.kind = bind_wire::tcp, std::strcpy(r.device, "lo"); }},
        {"a device on another UDP port", [](auto& r) { std::strcpy(r.device, "lo"); }},
        {"the DHCP port without a device", [](auto& r) { r.port = 67; }},
        {"the DHCP port on one address", [](auto& r) { r.port = 67, std::strcpy(r.device, "lo"); }},
        {"a device name without its end",
         [](auto& r) {
             r.port = 67, r.address = 0;
             std::memset(r.device, 'a', sizeof r.device);
         }},
        {"bytes after the device name",
         [](auto& r) {
             r.port = 67, r.address = 0;
             std::strcpy(r.device, "lo");
             r.device[5] = 'x';
         }},
    };
    bind_helper::set_path({});
    ASSERT_EQ(bind_helper::path(), helper) << "a build tree finds its own helper";
    bind_helper asked;
    ASSERT_TRUE(asked.start(helper)) << std::strerror(errno);
    for (const refused_case& c : cases) {
        bind_wire::request request = tftp_request(69);
        c.change(request);
        std::vector<char> bytes(sizeof request + 1, 0);
        std::memcpy(bytes.data(), &request, sizeof request);
        bytes.resize(static_cast<std::size_t>(static_cast<long>(sizeof request) + c.length_change));
        const bind_helper::answer answer = asked.ask(bytes.data(), bytes.size());
        EXPECT_EQ(answer.status, bind_wire::refused) << c.what;
        EXPECT_FALSE(answer.socket) << c.what;
    }
    // After all that, a request it serves is still served: bound where asked
    // by a privileged test, refused by the system (not by the helper) otherwise.
    const bind_helper::answer served = asked.ask(tftp_request(1023));
    if (geteuid() == 0) {
        ASSERT_EQ(served.status, 0);
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ASSERT_EQ(getsockname(served.socket.get(), reinterpret_cast<sockaddr*>(&bound), &length),
                  0);
        EXPECT_EQ(ntohs(bound.sin_port), 1023);
        EXPECT_EQ(ntohl(bound.sin_addr.s_addr), INADDR_LOOPBACK);
    } else {
        EXPECT_NE(served.status, bind_wire::refused);
    }
    EXPECT_EQ(asked.finish(), 0) << "the helper ends when its pair closes";
}

TEST(bind_helper, serves_only_the_process_that_started_it) {
    // A shell in between: the helper's parent is not the pair's maker.
    spawned_pair grandchild({"/bin/sh", "-c", "\"$0\"; exit $?", helper});
    ASSERT_GT(grandchild.pid, 0);
    EXPECT_FALSE(grandchild.answered(tftp_request(1023)));
    EXPECT_EQ(grandchild.exit_status(), 2);

    // Run by hand, without a pair at all.
    test_support::child_process alone({helper});
    EXPECT_EQ(alone.wait(std::chrono::seconds(5)), 2);

    if (geteuid() != 0) GTEST_SKIP() << "another user's helper needs root to start it";
    const std::string user = std::to_string(nobody);
    spawned_pair other_user(
        {"setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups", helper});
    ASSERT_GT(other_user.pid, 0);
    EXPECT_FALSE(other_user.answered(tftp_request(1023)));
    EXPECT_EQ(other_user.exit_status(), 2);
}

// Runs `work` in a child process, in a network namespace of its own with
// only the loopback interface up, as the user nobody without any
// capability; what it returns comes back as the result. Empty when the
// child could not be made so.
std::string as_ordinary_user(const std::function<std::string()>& work) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    platform::unique_fd reading(ends[0]);
    platform::unique_fd writing(ends[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        reading.reset();
        if (unshare(CLONE_NEWNET) != 0) _exit(1);
        ifreq request{};
        std::strcpy(request.ifr_name, "lo");
        const int control = ::socket(AF_INET, SOCK_DGRAM, 0); // in the new namespace
        const gid_t group = nobody;
        if (ioctl(control, SIOCGIFFLAGS, &request) != 0) _exit(1);
        request.ifr_flags |= IFF_UP;
        if (ioctl(control, SIOCSIFFLAGS, &request) != 0 || setgroups(1, &group) != 0 ||
            setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0)
            _exit(1);
        ::close(control);
        const std::string result = work();
        const bool written = write(writing.get(), result.data(), result.size()) ==
                             static_cast<ssize_t>(result.size());
        _exit(written ? 0 : 1);
    }
    writing.reset();
    if (pid < 0) return {};
    std::string result;
    char piece[4096];
    pollfd wanted{reading.get(), POLLIN, 0};
    while (poll(&wanted, 1, 30000) == 1) {
        const ssize_t count = read(reading.get(), piece, sizeof piece);
        if (count <= 0) break;
        result.append(piece, static_cast<std::size_t>(count));
    }
    kill(pid, SIGKILL); // only if it still runs: the reading above is bounded
    waitpid(pid, nullptr, 0);
    return result;
}

// The process's effective capabilities as /proc shows them.
std::string effective_capabilities() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("CapEff:")) return line.substr(line.find_first_not_of(" \t", 7));
    return "?";
}

std::string outcome(const char* name, bool started, const server& which) {
    return std::string(name) + ": " + (started ? "started" : describe(which.start_error())) + "\n";
}

class ordinary_user : public testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root, to make an ordinary user in a namespace of its own "
                            "and give a copy of the helper its capabilities";
        ASSERT_TRUE(folder_.made());
        std::filesystem::permissions(folder_.path(), std::filesystem::perms(0755));
        for (const char* kind : {"capable", "plain"}) {
            std::filesystem::create_directory(folder_.path() / kind);
            std::filesystem::copy_file(helper, folder_.path() / kind / "vantrel-bind");
        }
        ASSERT_EQ(
            test_support::run_to_end({"setcap", "cap_net_bind_service,cap_net_raw=ep", capable()}),
            0);
    }
    void TearDown() override { bind_helper::set_path({}); }

    std::string capable() const { return (folder_.path() / "capable" / "vantrel-bind").string(); }
    std::string plain() const { return (folder_.path() / "plain" / "vantrel-bind").string(); }
    std::string missing() const { return (folder_.path() / "missing" / "vantrel-bind").string(); }

    test_support::temp_folder folder_{"vantrel-bind"};
};

TEST_F(ordinary_user, starts_the_three_servers_on_their_standard_ports_through_the_helper) {
    const std::string capable_helper = capable();
    const std::string result = as_ordinary_user([&] {
        bind_helper::set_path(capable_helper);
        std::string report = "capabilities " + effective_capabilities() + "\n";
        dhcpd_param dhcp_settings;
        dhcp_settings.interface = INADDR_LOOPBACK;
        dhcpd dhcp;
        report += outcome("dhcpd", dhcp.start(dhcp_settings), dhcp);
        tftpd_param tftp_settings;
        tftp_settings.interface = INADDR_LOOPBACK;
        tftpd tftp;
        report += outcome("tftpd", tftp.start(tftp_settings), tftp);
        report += "tftpd port " + std::to_string(tftp.port()) + "\n";
        httpd_param http_settings;
        http_settings.interface = INADDR_LOOPBACK;
        httpd http;
        report += outcome("httpd", http.start(http_settings), http);
        report += "httpd port " + std::to_string(http.port()) + "\n";
        return report;
    });
    EXPECT_EQ(result, "capabilities 0000000000000000\n"
                      "dhcpd: started\n"
                      "tftpd: started\n"
                      "tftpd port 69\n"
                      "httpd: started\n"
                      "httpd port 80\n");
}

TEST_F(ordinary_user, without_the_helper_a_start_says_what_to_do) {
    const std::string plain_helper = plain();
    const std::string missing_helper = missing();
    const std::string result = as_ordinary_user([&] {
        std::string report;
        tftpd_param tftp_settings;
        tftp_settings.interface = INADDR_LOOPBACK;
        tftpd tftp;
        bind_helper::set_path(plain_helper);
        report += outcome("tftpd", tftp.start(tftp_settings), tftp);
        bind_helper::set_path(missing_helper);
        httpd_param http_settings;
        http_settings.interface = INADDR_LOOPBACK;
        httpd http;
        report += outcome("httpd", http.start(http_settings), http);
        // Above 1023 nothing is asked of any helper.
        http_settings.port = 8080;
        report += outcome("httpd on 8080", http.start(http_settings), http);
        return report;
    });
    EXPECT_EQ(result, "tftpd: port 69 is below 1024 and the helper " + plain_helper +
                          " lacks its capabilities; as root run \"setcap "
                          "cap_net_bind_service,cap_net_raw=ep " +
                          plain_helper +
                          "\", or choose a port above 1023\n"
                          "httpd: port 80 is below 1024 and needs the helper " +
                          missing_helper +
                          ", which is missing; install it, or choose a port above 1023\n"
                          "httpd on 8080: started\n");
}

} // namespace
