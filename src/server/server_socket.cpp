#include "server_socket.h"

#include "bind_helper.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool refused(int error) {
    return error == EACCES || error == EPERM;
}

// The socket bound with the user's own rights: the descriptor, or -1 with errno.
int plain_bind(const socket_spec& spec) {
    const int type = spec.kind == net_socket::stream ? SOCK_STREAM : SOCK_DGRAM;
    platform::unique_fd fd(::socket(AF_INET, type | SOCK_CLOEXEC, 0));
    if (!fd) return -1;
    const int on = 1;
    if (spec.kind == net_socket::stream &&
        setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        return -1;
    if (!spec.device.empty() &&
        (setsockopt(fd.get(), SOL_SOCKET, SO_BINDTODEVICE, spec.device.c_str(),
                    static_cast<socklen_t>(spec.device.size() + 1)) != 0 ||
         setsockopt(fd.get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0))
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(spec.address);
    address.sin_port = htons(spec.port);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd.release();
}

// The socket from vantrel-bind: the descriptor, or -1 with `failure` set.
int helper_bind(const socket_spec& spec, start_failure& failure) {
    const std::string program = bind_helper::path();
    bind_helper helper;
    if (!helper.start(program)) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        failure = {missing ? start_failure::cause::helper_missing
                           : start_failure::cause::helper_unprivileged,
                   spec.port};
        failure.helper = program;
        return -1;
    }
    bind_wire::request request;
    request.kind = spec.kind == net_socket::stream ? bind_wire::tcp : bind_wire::udp;
    request.address = htonl(spec.address);
    request.port = spec.port;
    std::strncpy(request.device, spec.device.c_str(), sizeof request.device - 1);
    bind_helper::answer answer = helper.ask(request);
    if (answer.status == 0) return answer.socket.release();
    if (refused(answer.status) || answer.status == bind_helper::gone ||
        answer.status == bind_wire::refused) {
        failure = {start_failure::cause::helper_unprivileged, spec.port};
        failure.helper = program;
    } else {
        failure = bind_failure(answer.status, spec.kind == net_socket::stream, spec.port,
                               spec.device.empty() ? format_ipv4(spec.address) : spec.device);
    }
    return -1;
}

} // namespace

bool open_server_socket(net_socket& socket, const socket_spec& spec, start_failure& failure) {
    socket.close();
    int fd = plain_bind(spec);
    if (fd < 0) {
        const int error = errno;
        if (refused(error) && spec.port != 0 && spec.port < 1024) {
            fd = helper_bind(spec, failure);
        } else {
            failure = bind_failure(error, spec.kind == net_socket::stream, spec.port,
                                   spec.device.empty() ? format_ipv4(spec.address) : spec.device);
        }
    }
    if (fd < 0) return false;
    socket.adopt(spec.kind, fd);
    return true;
}
