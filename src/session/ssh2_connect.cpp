#include "ssh2_connect.h"

#include <arpa/inet.h>
#include <cerrno>
#include <memory>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

constexpr std::uint32_t broadcast = 0xFFFFFFFF;

struct addrinfo_free {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

std::optional<in_addr> look_up(const std::string& hostname) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostname.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, addrinfo_free> list(found);
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        if (address.s_addr != broadcast) return address;
    }
    return std::nullopt;
}

bool is_broadcast(const addrinfo& entry) {
    return entry.ai_family == AF_INET &&
           reinterpret_cast<const sockaddr_in*>(entry.ai_addr)->sin_addr.s_addr == broadcast;
}

} // namespace

std::optional<in_addr> resolve_ipv4(const std::string& hostname) {
    in_addr address{};
    if (inet_pton(AF_INET, hostname.c_str(), &address) == 1 && address.s_addr != broadcast)
        return address;
    return look_up(hostname);
}

bool connect_ipv4(shared_socket& socket, in_addr address, std::uint16_t port) {
    socket.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) return false;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr = address;
    return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
}

tcp_connect_result connect_tcp(shared_socket& socket, const std::string& hostname,
                               std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(hostname.c_str(), service.c_str(), &hints, &found) != 0)
        return {tcp_connect_result::status::name_not_found};
    const std::unique_ptr<addrinfo, addrinfo_free> list(found);
    tcp_connect_result result{tcp_connect_result::status::name_not_found};
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (is_broadcast(*entry)) continue;
        socket.reset(::socket(entry->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (socket.get() >= 0 && ::connect(socket.get(), entry->ai_addr, entry->ai_addrlen) == 0) {
            const int on = 1;
            setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return {tcp_connect_result::status::connected};
        }
        result = {tcp_connect_result::status::failed, errno};
        socket.reset();
    }
    return result;
}
