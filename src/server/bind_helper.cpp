#include "bind_helper.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char program_name[] = "vantrel-bind";
// The helper answers at once; a helper that does not is not waited for.
constexpr int reply_limit_ms = 2000;

struct chosen_path {
    std::mutex lock;
    std::string path;
};

chosen_path& chosen() {
    static chosen_path value;
    return value;
}

} // namespace

std::string bind_helper::path() {
    {
        chosen_path& own = chosen();
        std::lock_guard guard(own.lock);
        if (!own.path.empty()) return own.path;
    }
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = folder / program_name;
    if (!error && std::filesystem::exists(beside, error)) return beside.string();
    return (folder.parent_path() / "libexec" / "vantrel" / program_name).string();
}

void bind_helper::set_path(std::string path) {
    chosen_path& own = chosen();
    std::lock_guard guard(own.lock);
    own.path = std::move(path);
}

bind_helper::~bind_helper() {
    finish();
}

bool bind_helper::start(const std::string& program) {
    finish();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return false;
    platform::unique_fd ours(ends[0]);
    platform::unique_fd theirs(ends[1]);
    // dup2 onto its own number would keep close-on-exec set.
    if (theirs.get() == bind_wire::helper_fd) {
        theirs = platform::unique_fd(fcntl(theirs.get(), F_DUPFD_CLOEXEC, 0));
        if (!theirs) return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.get(), bind_wire::helper_fd);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    char* const argv[] = {const_cast<char*>(program_name), nullptr};
    pid_t pid = -1;
    const int result = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        errno = result;
        return false;
    }
    pid_ = pid;
    pair_ = std::move(ours);
    return true;
}

bind_helper::answer bind_helper::ask(const void* request, std::size_t length) {
    answer result;
    if (!pair_ || send(pair_.get(), request, length, MSG_NOSIGNAL) != static_cast<ssize_t>(length))
        return result;
    pollfd wanted{pair_.get(), POLLIN, 0};
    if (poll(&wanted, 1, reply_limit_ms) != 1) return result;
    bind_wire::reply reply;
    iovec part{&reply, sizeof reply};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t count = recvmsg(pair_.get(), &message, MSG_CMSG_CLOEXEC);
    if (count != static_cast<ssize_t>(sizeof reply)) return result;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS ||
            header->cmsg_len != CMSG_LEN(sizeof(int)))
            continue;
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
        result.socket.reset(fd);
    }
    result.status = reply.status;
    // A success without a socket, or a socket without success, is no answer.
    if ((reply.status == 0) != static_cast<bool>(result.socket)) {
        result.status = gone;
        result.socket.reset();
    }
    return result;
}

int bind_helper::finish() {
    pair_.reset();
    if (pid_ <= 0) return -1;
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 100 && (ended = waitpid(pid_, &status, WNOHANG)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
