#include "ssh2_channel_io.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>

ssize_t read_without_blocking(LIBSSH2_SESSION* session, LIBSSH2_CHANNEL* channel, char* buffer,
                              std::size_t size) {
    // libssh2 tops the window up once it falls below three quarters of its
    // first size plus the read's length; doing it here, blocking, keeps
    // the read from sending anything.
    unsigned long initial = 0;
    const unsigned long window = libssh2_channel_window_read_ex(channel, nullptr, &initial);
    if (window < initial / 4 * 3 + size)
        libssh2_channel_receive_window_adjust2(channel, initial + size - window, 1, nullptr);
    return without_blocking(session, [&] { return libssh2_channel_read(channel, buffer, size); });
}

ssize_t write_within_window(LIBSSH2_CHANNEL* channel, std::string& bytes, std::size_t limit) {
    const std::size_t window = libssh2_channel_window_write_ex(channel, nullptr);
    const std::size_t length = std::min({bytes.size(), limit, window});
    if (length == 0) return 0;
    const ssize_t written = libssh2_channel_write(channel, bytes.data(), length);
    if (written > 0) bytes.erase(0, static_cast<std::size_t>(written));
    return written;
}

int receive_some(int socket, std::string& into, std::size_t limit) {
    const std::size_t old_size = into.size();
    into.resize(old_size + limit);
    const ssize_t count = ::recv(socket, into.data() + old_size, limit, 0);
    into.resize(old_size + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count >= 0) return static_cast<int>(count);
    return errno == EAGAIN || errno == EWOULDBLOCK ? -2 : -1;
}

int send_some(int socket, std::string& bytes) {
    if (bytes.empty()) return 0;
    const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count >= 0) {
        bytes.erase(0, static_cast<std::size_t>(count));
        return static_cast<int>(count);
    }
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
}
