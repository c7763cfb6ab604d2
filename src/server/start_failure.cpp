#include "start_failure.h"

#include "platform/time_text.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// ss answers in milliseconds; a slower one is not waited for.
constexpr int holder_limit_ms = 1000;

// "name (pid N)" from the first users:(("name",pid=N,...)) of ss's output.
std::string first_user(const std::string& output) {
    const std::size_t users = output.find("users:((\"");
    if (users == std::string::npos) return {};
    const std::size_t name_start = users + 9;
    const std::size_t name_end = output.find('"', name_start);
    if (name_end == std::string::npos) return {};
    std::string holder = output.substr(name_start, name_end - name_start);
    const std::size_t pid = output.find("pid=", name_end);
    if (pid != std::string::npos && pid < output.find(')', name_end)) {
        const std::size_t digits = output.find_first_not_of("0123456789", pid + 4);
        holder += " (pid " + output.substr(pid + 4, digits - pid - 4) + ")";
    }
    return holder;
}

} // namespace

std::string helper_setcap_command(const std::string& helper) {
    return "setcap cap_net_bind_service,cap_net_raw=ep " + helper;
}

std::string describe(const start_failure& failure) {
    using cause = start_failure::cause;
    switch (failure.what) {
    case cause::none: return {};
    case cause::port_in_use:
        return failure.subject.empty()
                   ? fmt::format("port {} is already in use", failure.port)
                   : fmt::format("port {} is already in use by {}", failure.port, failure.subject);
    case cause::permission:
        return fmt::format("no permission to use port {} ({})", failure.port, failure.system);
    case cause::helper_missing:
        return fmt::format("port {} is below 1024 and needs the helper {}, which is missing; "
                           "install it, or choose a port above 1023",
                           failure.port, failure.helper);
    case cause::helper_unprivileged:
        return fmt::format("port {} is below 1024 and the helper {} lacks its capabilities; "
                           "as root run \"{}\", or choose a port above 1023",
                           failure.port, failure.helper, helper_setcap_command(failure.helper));
    case cause::no_such_interface: return fmt::format("no such interface: {}", failure.subject);
    case cause::address_not_local:
        return fmt::format("the address {} is not on this machine", failure.subject);
    case cause::system: return fmt::format("cannot open port {}: {}", failure.port, failure.system);
    }
    return {};
}

start_failure bind_failure(int error, bool stream, std::uint16_t port, const std::string& address) {
    using cause = start_failure::cause;
    start_failure failure({}, port);
    switch (error) {
    case EADDRINUSE:
        failure.what = cause::port_in_use;
        failure.subject = port_holder(stream, port);
        break;
    case EACCES:
    case EPERM:
        failure.what = cause::permission;
        failure.system = std::strerror(error);
        break;
    case EADDRNOTAVAIL:
        failure.what = cause::address_not_local;
        failure.subject = address;
        break;
    case ENODEV:
        failure.what = cause::no_such_interface;
        failure.subject = address;
        break;
    default:
        failure.what = cause::system;
        failure.system = std::strerror(error);
        break;
    }
    return failure;
}

std::string port_holder(bool stream, std::uint16_t port) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    platform::unique_fd reading(ends[0]);
    platform::unique_fd writing(ends[1]);
    // The filter is one argument of ss's own language, made of a number only.
    const std::string filter = "sport = :" + std::to_string(port);
    const char* argv[] = {"ss",           "-H",   "-l", "-n", "-p", stream ? "-t" : "-u",
                          filter.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned =
        posix_spawnp(&pid, "ss", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    writing.reset();
    if (spawned != 0) return {};
    std::string output;
    const std::int64_t deadline = platform::steady_ms() + holder_limit_ms;
    while (output.size() < 64 * 1024) {
        const std::int64_t left = deadline - platform::steady_ms();
        pollfd wanted{reading.get(), POLLIN, 0};
        if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) != 1) break;
        char piece[4096];
        const ssize_t count = read(reading.get(), piece, sizeof piece);
        if (count <= 0) break;
        output.append(piece, static_cast<std::size_t>(count));
    }
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return first_user(output);
}
