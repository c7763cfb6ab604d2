#include "net_socket.h"

#include "platform/net_breaker.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netdb.h>
#include <string>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

int socket_type(net_socket::kind_type kind) {
    return kind == net_socket::datagram ? SOCK_DGRAM : SOCK_STREAM;
}

bool would_block(int error) {
    return error == EWOULDBLOCK || error == EAGAIN;
}

// Enters each socket of `list` into `set` once, the first max_wait_sockets
// distinct ones only; descriptors select cannot hold are left out too.
int fill_set(std::span<net_socket* const> list, fd_set& set) {
    FD_ZERO(&set);
    std::size_t count = 0;
    int highest = -1;
    for (net_socket* socket : list) {
        const int fd = socket->handle();
        if (fd < 0 || fd >= FD_SETSIZE || FD_ISSET(fd, &set)) continue;
        if (count == net_socket::max_wait_sockets) break;
        FD_SET(fd, &set);
        ++count;
        highest = std::max(highest, fd);
    }
    return highest;
}

} // namespace

net_socket::net_socket(net_socket&& other) noexcept
    : remote(std::exchange(other.remote, std::nullopt)),
      local(std::exchange(other.local, std::nullopt)), socket_(std::exchange(other.socket_, -1)),
      kind_(std::exchange(other.kind_, none)), state_(std::exchange(other.state_, closed)),
      ready_(std::exchange(other.ready_, 0)), breaker_(std::exchange(other.breaker_, nullptr)) {}

net_socket& net_socket::operator=(net_socket&& other) noexcept {
    if (this != &other) {
        close();
        remote = std::exchange(other.remote, std::nullopt);
        local = std::exchange(other.local, std::nullopt);
        socket_ = std::exchange(other.socket_, -1);
        kind_ = std::exchange(other.kind_, none);
        state_ = std::exchange(other.state_, closed);
        ready_ = std::exchange(other.ready_, 0);
        breaker_ = std::exchange(other.breaker_, nullptr);
    }
    return *this;
}

bool net_socket::create(kind_type kind, const char* host, std::uint16_t port) {
    close();
    if (kind == none) return false;
    socket_ = ::socket(AF_INET, socket_type(kind) | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    if (breaker_) breaker_->enlist(socket_);
    if (host) {
        if (breaker_) {
            const platform::lookup_result found = breaker_->look_up(host, port, socket_type(kind));
            if (!found.addresses.empty()) remote = platform::ipv4_of(found.addresses.front());
        } else {
            remote = resolve_address(kind, host, port);
        }
        if (!remote) return close(), false;
    }
    kind_ = kind;
    state_ = open;
    return true;
}

bool net_socket::bind_to(kind_type kind, const sockaddr_in& address) {
    if (!create(kind)) return false;
    if (kind == stream) {
        const int on = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return close(), false;
    // The bound address as the system made it, with the port it chose for port 0.
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    local =
        getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length) == 0 ? bound : address;
    return true;
}

void net_socket::adopt(kind_type kind, int fd) {
    close();
    socket_ = fd;
    if (breaker_) breaker_->enlist(socket_);
    kind_ = kind;
    state_ = open;
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length) == 0) local = bound;
}

bool net_socket::connect_remote(int limit_ms) {
    if (state_ != open || !remote) return false;
    if (kind_ == stream && limit_ms > 0) {
        const int error = platform::connect_within(socket_, *remote, limit_ms);
        if (error != 0) return errno = error, false;
    } else if (::connect(socket_, reinterpret_cast<const sockaddr*>(&*remote), sizeof *remote) !=
               0) {
        return false;
    }
    if (kind_ == stream) state_ = connected;
    return true;
}

bool net_socket::close() {
    remote.reset();
    local.reset();
    if (socket_ >= 0 && breaker_) breaker_->release(socket_);
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    state_ = closed;
    kind_ = none;
    return true;
}

int net_socket::receive(void* buffer, std::size_t size, int limit_ms, sockaddr_in* from) {
    const bool usable =
        (kind_ == datagram && state_ == open) || (kind_ == stream && state_ == connected);
    if (!usable) return -1;
    if (limit_ms > 0) {
        fd_set set;
        FD_ZERO(&set);
        if (socket_ >= FD_SETSIZE) return -1;
        FD_SET(socket_, &set);
        timeval limit{limit_ms / 1000, (limit_ms % 1000) * 1000};
        const int result = ::select(socket_ + 1, &set, nullptr, nullptr, &limit);
        if (result <= 0) return result;
    }
    ssize_t count = 0;
    if (kind_ == datagram) {
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        count = ::recvfrom(socket_, buffer, size, 0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (count > 0 && from) *from = sender;
    } else {
        count = ::recv(socket_, buffer, size, 0);
        if (count > 0 && from && remote) *from = *remote;
    }
    if (count >= 0) return static_cast<int>(count);
    if (would_block(errno)) return 0;
    if (kind_ == stream) state_ = open;
    return -1;
}

int net_socket::send(const void* data, std::size_t length, const sockaddr_in* to) {
    ssize_t count = -1;
    if (kind_ == datagram) {
        if (state_ != open) return -1;
        if (!to && remote) {
            const int on = 1;
            setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
            to = &*remote;
        }
        if (!to) return -1;
        count =
            ::sendto(socket_, data, length, 0, reinterpret_cast<const sockaddr*>(to), sizeof *to);
    } else if (kind_ == stream) {
        if (state_ != connected) return -1;
        count = ::send(socket_, data, length, MSG_NOSIGNAL);
    } else {
        return -1;
    }
    if (count >= 0) return static_cast<int>(count);
    if (would_block(errno)) return 0;
    if (kind_ == stream) state_ = open;
    return -1;
}

int net_socket::wait(std::span<net_socket* const> read_list,
                     std::span<net_socket* const> write_list, long long limit_us) {
    for (net_socket* socket : read_list)
        socket->ready_ = 0;
    for (net_socket* socket : write_list)
        socket->ready_ = 0;
    fd_set read_set;
    fd_set write_set;
    const int highest = std::max(fill_set(read_list, read_set), fill_set(write_list, write_set));
    timeval limit{static_cast<time_t>(limit_us / 1000000),
                  static_cast<suseconds_t>(limit_us % 1000000)};
    const int result = ::select(highest + 1, &read_set, &write_set, nullptr, &limit);
    if (result <= 0) return result;
    auto mark = [](std::span<net_socket* const> list, const fd_set& set, unsigned bit) {
        for (net_socket* socket : list) {
            const int fd = socket->socket_;
            if (fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &set)) socket->ready_ |= bit;
        }
    };
    mark(read_list, read_set, readable);
    mark(write_list, write_set, writable);
    return result;
}

std::optional<sockaddr_in> resolve_address(net_socket::kind_type kind, const char* host,
                                           std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = socket_type(kind);
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host, service.c_str(), &hints, &found) != 0 || !found) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    sockaddr_in address{};
    std::copy_n(reinterpret_cast<const unsigned char*>(found->ai_addr),
                std::min<std::size_t>(found->ai_addrlen, sizeof address),
                reinterpret_cast<unsigned char*>(&address));
    return address;
}

int list_interfaces(std::span<interface_info> out) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return -1;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    int count = 0;
    for (const ifaddrs* entry = list; entry && static_cast<std::size_t>(count) < out.size();
         entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if (entry->ifa_flags & IFF_POINTOPOINT) continue;
        interface_info& info = out[count++];
        info.loopback = entry->ifa_flags & IFF_LOOPBACK;
        info.address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        info.netmask =
            entry->ifa_netmask
                ? reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr
                : 0;
    }
    return count;
}

std::optional<std::uint32_t> parse_ipv4(const char* text) {
    in_addr address{};
    if (!text || inet_pton(AF_INET, text, &address) != 1) return std::nullopt;
    return ntohl(address.s_addr);
}

std::string format_ipv4(std::uint32_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xff,
                  (address >> 8) & 0xff, address & 0xff);
    return text;
}
