// vantrel-bind: opens the sockets of the Tiny Servers that an ordinary user
// may not open (ports below 1024, a DHCP socket tied to its interface) for
// the Vantrel process that started it, and hands each one back over the
// socket pair it inherited as descriptor 3. It holds no more than
// CAP_NET_BIND_SERVICE and CAP_NET_RAW (set on the file at install), keeps
// them only while it serves, and ends with its parent.
//
// It trusts nothing it did not expect: the pair must be a SOCK_SEQPACKET
// Unix socket made by its own parent, of the same user; every request is
// checked field by field (bind_request.h) and anything else is refused.

#include "bind_request.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <linux/capability.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int exit_refused = 2;

// Keeps at most `mask` of the permitted capabilities, all of them
// effective, none inheritable.
bool limit_capabilities(std::uint64_t mask) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (int i = 0; i < 2; ++i) {
        const auto keep = static_cast<std::uint32_t>(mask >> (32 * i));
        data[i].permitted &= keep;
        data[i].effective = data[i].permitted;
        data[i].inheritable = 0;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// The pair is the one our parent made for us, and nobody else's.
bool from_parent(int fd) {
    int value = 0;
    socklen_t length = sizeof value;
    if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &value, &length) != 0 || value != AF_UNIX)
        return false;
    length = sizeof value;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &value, &length) != 0 || value != SOCK_SEQPACKET)
        return false;
    ucred peer{};
    length = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
    return peer.pid == getppid() && peer.uid == getuid();
}

// The socket `asked` names, bound; -1 with `status` the errno otherwise.
int open_socket(const bind_wire::request& asked, std::int32_t& status) {
    const int type = asked.kind == bind_wire::udp ? SOCK_DGRAM : SOCK_STREAM;
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        status = errno;
        return -1;
    }
    const int on = 1;
    bool ok = true;
    if (asked.kind == bind_wire::tcp)
        ok = setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
    if (ok && asked.device[0])
        ok = setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, asked.device,
                        static_cast<socklen_t>(std::strlen(asked.device) + 1)) == 0 &&
             setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(asked.port);
    address.sin_addr.s_addr = asked.address;
    if (ok) ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!ok) {
        status = errno;
        ::close(fd);
        return -1;
    }
    status = 0;
    return fd;
}

bool send_reply(int pair, bind_wire::reply answer, int socket) {
    iovec part{&answer, sizeof answer};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (socket >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &socket, sizeof socket);
    }
    return sendmsg(pair, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof answer);
}

} // namespace

int main(int argc, char**) {
    // Ends with the parent; a parent already gone shows as another parent below.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    close_range(bind_wire::helper_fd + 1, ~0U, 0);
    const std::uint64_t wanted = (1ULL << CAP_NET_BIND_SERVICE) | (1ULL << CAP_NET_RAW);
    if (argc != 1 || !limit_capabilities(wanted) || !from_parent(bind_wire::helper_fd))
        return exit_refused;

    // One byte more than a request, so a longer message shows its length.
    unsigned char buffer[sizeof(bind_wire::request) + 1];
    while (true) {
        const ssize_t length = recv(bind_wire::helper_fd, buffer, sizeof buffer, 0);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) break; // the parent closed its end, or went
        bind_wire::reply answer;
        int socket = -1;
        if (bind_wire::acceptable(buffer, static_cast<std::size_t>(length))) {
            bind_wire::request asked;
            std::memcpy(&asked, buffer, sizeof asked);
            socket = open_socket(asked, answer.status);
        }
        const bool sent = send_reply(bind_wire::helper_fd, answer, socket);
        if (socket >= 0) ::close(socket);
        if (!sent) break;
    }
    limit_capabilities(0);
    return 0;
}
