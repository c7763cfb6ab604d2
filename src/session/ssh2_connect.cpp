#include "ssh2_connect.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

bool is_broadcast(const sockaddr_storage& address) {
    return address.ss_family == AF_INET && platform::ipv4_of(address).sin_addr.s_addr == 0xFFFFFFFF;
}

socklen_t length_of(const sockaddr_storage& address) {
    return address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

} // namespace

tcp_connect_result connect_tcp(shared_socket& socket, const std::string& hostname,
                               std::uint16_t port) {
    const platform::lookup_result found = socket.look_up(hostname, port);
    if (found.abandoned) return {tcp_connect_result::status::failed, ECONNABORTED};
    tcp_connect_result result{tcp_connect_result::status::name_not_found};
    for (const sockaddr_storage& address : found.addresses) {
        if (is_broadcast(address)) continue;
        socket.reset(::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (socket.get() >= 0 &&
            ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address),
                      length_of(address)) == 0) {
            const int on = 1;
            setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return {tcp_connect_result::status::connected};
        }
        result = {tcp_connect_result::status::failed, errno};
        socket.reset();
    }
    return result;
}
