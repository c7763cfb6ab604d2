#include "platform/net_breaker.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>

namespace platform {

// One lookup, shared by the thread that runs getaddrinfo and the one that
// waits for it: whichever lets go last frees it, so the lookup thread never
// touches anything that its waiter may already have given up.
struct net_breaker::lookup_state {
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    bool abandoned = false;
    lookup_result result;
};

namespace {

lookup_result resolve(const std::string& host, std::uint16_t port, int socket_type, int family) {
    lookup_result result;
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = socket_type;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    result.error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (result.error != 0) return result;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
        sockaddr_storage& address = result.addresses.emplace_back();
        std::memcpy(&address, entry->ai_addr, entry->ai_addrlen);
    }
    freeaddrinfo(found);
    if (result.addresses.empty()) result.error = EAI_NONAME;
    return result;
}

lookup_result abandoned() {
    lookup_result result;
    result.abandoned = true;
    return result;
}

} // namespace

net_breaker::~net_breaker() {
    break_off(); // a lookup still running finds nobody waiting
}

void net_breaker::break_off() {
    std::shared_ptr<lookup_state> pending;
    {
        std::lock_guard guard(lock_);
        broken_ = true;
        for (int fd : sockets_)
            ::shutdown(fd, SHUT_RDWR);
        pending = pending_;
    }
    if (!pending) return;
    {
        std::lock_guard guard(pending->lock);
        pending->abandoned = true;
    }
    pending->changed.notify_all();
}

void net_breaker::rearm() {
    std::lock_guard guard(lock_);
    broken_ = false;
}

bool net_breaker::broken() const {
    std::lock_guard guard(lock_);
    return broken_;
}

void net_breaker::enlist(int fd) {
    if (fd < 0) return;
    std::lock_guard guard(lock_);
    sockets_.push_back(fd);
    if (broken_) ::shutdown(fd, SHUT_RDWR);
}

void net_breaker::release(int fd) {
    std::lock_guard guard(lock_);
    std::erase(sockets_, fd);
}

lookup_result net_breaker::look_up(const std::string& host, std::uint16_t port, int socket_type,
                                   int family) {
    in_addr numeric{};
    if (family != AF_INET6 && inet_pton(AF_INET, host.c_str(), &numeric) == 1) {
        lookup_result result;
        sockaddr_in& address = reinterpret_cast<sockaddr_in&>(result.addresses.emplace_back());
        address.sin_family = AF_INET;
        address.sin_addr = numeric;
        address.sin_port = htons(port);
        return result;
    }
    auto state = std::make_shared<lookup_state>();
    {
        std::lock_guard guard(lock_);
        if (broken_) return abandoned();
        pending_ = state;
    }
    try {
        // Detached on purpose: it owns its share of the state and nothing
        // else, so it may finish long after its waiter has gone.
        std::thread([state, host, port, socket_type, family] {
            lookup_result result = resolve(host, port, socket_type, family);
            std::lock_guard guard(state->lock);
            state->result = std::move(result);
            state->done = true;
            state->changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        std::lock_guard guard(lock_);
        pending_.reset();
        lookup_result failed;
        failed.error = EAI_SYSTEM;
        return failed;
    }
    lookup_result result;
    {
        std::unique_lock wait(state->lock);
        state->changed.wait(wait, [&] { return state->done || state->abandoned; });
        result = state->done ? std::move(state->result) : abandoned();
    }
    std::lock_guard guard(lock_);
    pending_.reset();
    return result;
}

breakable_fd::breakable_fd(int fd, net_breaker* breaker) : fd_(fd), breaker_(breaker) {
    if (breaker_) breaker_->enlist(fd_);
}

void breakable_fd::reset() {
    if (fd_ < 0) return;
    if (breaker_) breaker_->release(fd_);
    ::close(fd_);
    fd_ = -1;
}

int connect_within(int fd, const sockaddr_in& to, int limit_ms) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return errno;
    int error = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd wanted{fd, POLLOUT, 0};
            int ready;
            do {
                ready = ::poll(&wanted, 1, limit_ms);
            } while (ready < 0 && errno == EINTR);
            socklen_t length = sizeof error;
            if (ready == 0)
                error = ETIMEDOUT;
            else if (ready < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
            // A socket shut down while connecting reports no error of its own.
            else if (error == 0 && (wanted.revents & POLLHUP))
                error = ECONNABORTED;
        }
    }
    fcntl(fd, F_SETFL, flags);
    return error;
}

} // namespace platform
