#pragma once
// Two network namespaces of the test's own joined by a veth pair, with
// addresses from 198.18.0.0/15: the server side has 198.18.0.1/24, the
// client side 198.18.0.250/24. Nothing in them reaches the host's network;
// both are deleted with the object. Code runs in a namespace on a thread
// of its own, and threads it starts stay there.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace netns_test {

// Runs `argv` (searched in PATH) with its output dropped; its exit status,
// or -1 when it could not run or took longer than ten seconds.
inline int run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A process started with its output dropped, signalled and ended by its
// PID; ended with SIGTERM, then SIGKILL, at the latest with the object.
class background_process {
  public:
    explicit background_process(const std::vector<std::string>& argv) {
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
    ~background_process() { stop(); }
    background_process(const background_process&) = delete;
    background_process& operator=(const background_process&) = delete;

    bool signal(int number) const { return pid_ > 0 && kill(pid_, number) == 0; }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

class file_descriptor {
  public:
    explicit file_descriptor(int fd = -1) : fd_(fd) {}
    ~file_descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

class namespace_pair {
  public:
    static constexpr const char* server_address = "198.18.0.1";
    static constexpr const char* client_address = "198.18.0.250";

    namespace_pair() {
        const std::string tag = std::to_string(getpid());
        server_ = "vt-dhcp-s-" + tag;
        client_ = "vt-dhcp-c-" + tag;
        server_link_ = "vds" + tag;
        client_link_ = "vdc" + tag;
        ready_ = make();
    }
    ~namespace_pair() {
        for (const std::string& name : made_)
            run({"ip", "netns", "delete", name});
    }
    namespace_pair(const namespace_pair&) = delete;
    namespace_pair& operator=(const namespace_pair&) = delete;

    bool ready() const { return ready_; }
    const std::string& client() const { return client_; }
    const std::string& client_link() const { return client_link_; }

    // Runs `work` on a thread that has entered the server's (or the
    // client's) namespace; false when the namespace cannot be entered.
    bool in_server(const std::function<void()>& work) const { return in(server_, work); }
    bool in_client(const std::function<void()>& work) const { return in(client_, work); }

    // Gives the client's link another hardware address.
    bool set_client_mac(const std::string& mac) const {
        return ip_client({"link", "set", client_link_, "down"}) &&
               ip_client({"link", "set", client_link_, "address", mac}) &&
               ip_client({"link", "set", client_link_, "up"});
    }

  private:
    bool make() {
        for (const std::string& name : {server_, client_}) {
            if (run({"ip", "netns", "add", name}) != 0) return false;
            made_.push_back(name);
        }
        return run({"ip", "link", "add", "name", server_link_, "netns", server_, "type", "veth",
                    "peer", "name", client_link_, "netns", client_}) == 0 &&
               run({"ip", "-n", server_, "addr", "add", std::string(server_address) + "/24", "dev",
                    server_link_}) == 0 &&
               run({"ip", "-n", server_, "link", "set", server_link_, "up"}) == 0 &&
               ip_client(
                   {"addr", "add", std::string(client_address) + "/24", "dev", client_link_}) &&
               ip_client({"link", "set", client_link_, "up"});
    }
    bool ip_client(std::vector<std::string> args) const {
        args.insert(args.begin(), {"ip", "-n", client_});
        return run(args) == 0;
    }
    static bool in(const std::string& name, const std::function<void()>& work) {
        const file_descriptor fd(::open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC));
        bool entered = false;
        std::thread([&] {
            entered = fd.get() >= 0 && setns(fd.get(), CLONE_NEWNET) == 0;
            if (entered) work();
        }).join();
        return entered;
    }

    std::string server_, client_, server_link_, client_link_;
    std::vector<std::string> made_;
    bool ready_ = false;
};

} // namespace netns_test
