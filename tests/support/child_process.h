#pragma once
// Child processes for tests against real programs (peers such as socat or
// telnetd, clients such as curl or tftp): each is stopped by its PID
// whatever happens to the test, and none outlives its limit.

#include "support/wait.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test_support {

// Starts `argv` (searched in PATH) with standard input from /dev/null;
// standard output and error go to `output`, or to /dev/null when it is
// empty, and it starts in `folder` when one is given. With a `line` (a
// terminal device such as a pty) standard input and output are that line
// instead, and only standard error goes to `output`. stop() or the
// destructor ends it with SIGTERM, then SIGKILL.
class child_process {
  public:
    explicit child_process(const std::vector<std::string>& argv,
                           const std::filesystem::path& output = {},
                           const std::filesystem::path& folder = {},
                           const std::filesystem::path& line = {}) {
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!line.empty()) {
            posix_spawn_file_actions_addopen(&actions, 0, line.c_str(), O_RDWR | O_NOCTTY, 0);
            posix_spawn_file_actions_adddup2(&actions, 0, 1);
            posix_spawn_file_actions_addopen(&actions, 2,
                                             output.empty() ? "/dev/null" : output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        } else if (output.empty()) {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        } else {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 1, output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t pid = 0;
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~child_process() { stop(); }
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    bool started() const { return pid_ > 0 || exit_status_; }
    bool signal(int number) const { return pid_ > 0 && kill(pid_, number) == 0; }
    pid_t pid() const { return pid_; }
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

struct run_result {
    int status = -1; // exit status; -1 when it could not run or had to be stopped
    std::string output;
};

// Runs a client program to its end in `folder`, its standard output and
// error collected in a file there.
inline run_result run_with_output(const std::vector<std::string>& argv,
                                  const std::filesystem::path& folder,
                                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    static std::atomic<int> serial = 0;
    const std::filesystem::path output = folder / ("client-" + std::to_string(++serial) + ".out");
    run_result outcome;
    outcome.status = child_process(argv, output, folder).wait(limit);
    std::ifstream in(output, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    outcome.output = text.str();
    return outcome;
}

} // namespace test_support
