#pragma once
// Fixtures for tests against real peers: a child process that is stopped by
// its PID whatever happens to the test, a config folder of the test's own,
// a free port on the loopback address and a bounded wait.

#include "platform/message_target.h"
#include "platform/messages.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace integration {

// The states a session posts, in order.
class state_recorder final : public message_target {
  public:
    void post(unsigned msg, std::uintptr_t wparam, std::intptr_t) override {
        std::lock_guard lock(mutex_);
        if (msg == WM_PROTOCOL_STATE) states_.push_back(static_cast<int>(wparam));
    }
    std::intptr_t send(unsigned, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return 0;
    }
    std::vector<int> states() const {
        std::lock_guard lock(mutex_);
        return states_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<int> states_;
};

// Polls `condition` until it holds or `limit` has passed.
template <class Condition>
bool wait_until(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Starts `argv` (searched in PATH) with standard output and error sent to
// /dev/null; stop() or the destructor ends it with SIGTERM, then SIGKILL.
class child_process {
  public:
    explicit child_process(const std::vector<std::string>& argv) {
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~child_process() { stop(); }
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    bool started() const { return pid_ > 0 || exit_status_; }
    bool signal(int number) const { return pid_ > 0 && kill(pid_, number) == 0; }
    // False once the process has ended by itself.
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
        pid_ = -1;
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    // Waits up to `limit` for the process to end by itself: its exit
    // status, or -1 when it did not start, was killed, or had to be stopped.
    int wait(std::chrono::milliseconds limit) {
        if (!wait_until([&] { return !running(); }, limit)) stop();
        return exit_status_.value_or(-1);
    }
    void stop() {
        if (!running()) return;
        kill(pid_, SIGTERM);
        if (!wait_until([&] { return !running(); }, std::chrono::seconds(2))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::optional<int> exit_status_;
};

// Runs `argv` to its end with its output dropped: its exit status, or -1
// when it could not run or took longer than `limit`.
inline int run_to_end(const std::vector<std::string>& argv,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return child_process(argv).wait(limit);
}

// Points APPDATA at a fresh folder for the test's life.
class temp_appdata {
  public:
    temp_appdata() {
        char name[] = "/tmp/vantrel-it-XXXXXX";
        if (mkdtemp(name)) folder_ = name;
        if (const char* old = std::getenv("APPDATA")) saved_ = old;
        setenv("APPDATA", folder_.c_str(), 1);
    }
    ~temp_appdata() {
        if (saved_)
            setenv("APPDATA", saved_->c_str(), 1);
        else
            unsetenv("APPDATA");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    temp_appdata(const temp_appdata&) = delete;
    temp_appdata& operator=(const temp_appdata&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::optional<std::string> saved_;
};

// A port on 127.0.0.1 that was free a moment ago; 0 when none was found.
inline std::uint16_t free_local_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) close(fd);
    return port;
}

} // namespace integration
