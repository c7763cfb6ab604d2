#include "ssh2_connect.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace {

constexpr std::uint32_t broadcast = 0xFFFFFFFF;

} // namespace

std::optional<in_addr> resolve_ipv4(const std::string& hostname, shared_socket& socket) {
    in_addr address{};
    if (inet_pton(AF_INET, hostname.c_str(), &address) == 1 && address.s_addr != broadcast)
        return address;
    for (const sockaddr_in& found : socket.look_up(hostname, 0).addresses)
        if (found.sin_addr.s_addr != broadcast) return found.sin_addr;
    return std::nullopt;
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
