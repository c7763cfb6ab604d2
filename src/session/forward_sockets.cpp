#include "forward_sockets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>

namespace {

constexpr int listen_backlog = SOMAXCONN;

socklen_t length_of(const sockaddr_storage& address) {
    return address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

struct addrinfo_free {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

} // namespace

std::vector<sockaddr_storage> resolve_tcp(const std::string& host, std::uint16_t port,
                                          std::string& error) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | (host.empty() ? AI_PASSIVE : 0);
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int status =
        getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
    std::vector<sockaddr_storage> addresses;
    if (status != 0) {
        error = gai_strerror(status);
        return addresses;
    }
    const std::unique_ptr<addrinfo, addrinfo_free> list(found);
    for (const addrinfo* a = found; a; a = a->ai_next) {
        sockaddr_storage address{};
        std::memcpy(&address, a->ai_addr, a->ai_addrlen);
        addresses.push_back(address);
    }
    return addresses;
}

listen_result listen_tcp(const std::string& address, std::uint16_t port) {
    const std::string host = address.empty() ? "127.0.0.1" : address == "*" ? "" : address;
    listen_result result;
    const std::vector<sockaddr_storage> addresses = resolve_tcp(host, port, result.error);
    for (const sockaddr_storage& a : addresses) {
        platform::unique_fd socket(
            ::socket(a.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const int on = 1;
        if (socket) setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (socket &&
            ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&a), length_of(a)) == 0 &&
            ::listen(socket.get(), listen_backlog) == 0) {
            result.socket = std::move(socket);
            result.error.clear();
            return result;
        }
        result.error = std::strerror(errno);
    }
    return result;
}

platform::unique_fd start_connect(const sockaddr_storage& address) {
    platform::unique_fd socket(
        ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket) return socket;
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length_of(address)) !=
            0 &&
        errno != EINPROGRESS)
        socket.reset();
    return socket;
}

int connect_finished(int socket) {
    pollfd ready{socket, POLLOUT, 0};
    if (::poll(&ready, 1, 0) <= 0) return 0;
    int error = 0;
    socklen_t length = sizeof error;
    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
    return error == 0 ? 1 : -1;
}

std::string peer_host(int socket, std::uint16_t& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = "127.0.0.1";
    char service[NI_MAXSERV] = "0";
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV);
    port = static_cast<std::uint16_t>(std::atoi(service));
    return host;
}
