#include "ssh2_pump.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::size_t chunk = 32768;

// Bytes taken from one side and not yet given to the other.
struct pending {
    std::array<char, chunk> bytes;
    std::size_t begin = 0;
    std::size_t end = 0;

    bool empty() const { return begin == end; }
    void consumed(std::size_t count) {
        begin += count;
        if (begin == end) begin = end = 0;
    }
};

} // namespace

ssh2_pump::ssh2_pump(LIBSSH2_SESSION* session, int session_socket, LIBSSH2_CHANNEL* channel,
                     int pair_end)
    : session_(session), channel_(channel), session_socket_(session_socket), pair_end_(pair_end) {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    libssh2_session_set_blocking(session_, 0);
    thread_ = std::thread([this] { run(); });
}

ssh2_pump::~ssh2_pump() {
    if (wake_[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    } else {
        ::shutdown(pair_end_, SHUT_RDWR); // no pipe: the pair's end wakes the poll instead
    }
    thread_.join();
    for (const int fd : wake_)
        if (fd >= 0) ::close(fd);
}

// Each pass moves what it can without waiting; only a pass that moved
// nothing polls, and only for what would let the next pass move something,
// so data libssh2 already holds is never left waiting for the socket. The
// pair's end is shut down at the end, which the session above sees as a
// closed connection.
void ssh2_pump::run() {
    pending down; // from the channel to the pair
    pending up;   // from the pair to the channel
    bool channel_open = true;
    while (channel_open || !down.empty()) {
        bool moved = false;
        if (channel_open && down.empty()) {
            const ssize_t count = libssh2_channel_read(channel_, down.bytes.data(), chunk);
            if (count > 0) {
                down.end = static_cast<std::size_t>(count);
                moved = true;
            } else if (count != LIBSSH2_ERROR_EAGAIN || libssh2_channel_eof(channel_)) {
                channel_open = false;
                moved = true;
            }
        }
        if (!down.empty()) {
            const ssize_t count = ::send(pair_end_, down.bytes.data() + down.begin,
                                         down.end - down.begin, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0) {
                down.consumed(static_cast<std::size_t>(count));
                moved = true;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                break; // the session above is gone
            }
        }
        if (channel_open && up.empty()) {
            const ssize_t count = ::recv(pair_end_, up.bytes.data(), chunk, MSG_DONTWAIT);
            if (count > 0) {
                up.end = static_cast<std::size_t>(count);
                moved = true;
            } else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                libssh2_channel_send_eof(channel_);
                break; // the session above ended
            }
        }
        if (channel_open && !up.empty()) {
            const ssize_t count =
                libssh2_channel_write(channel_, up.bytes.data() + up.begin, up.end - up.begin);
            if (count > 0) {
                up.consumed(static_cast<std::size_t>(count));
                moved = true;
            } else if (count != LIBSSH2_ERROR_EAGAIN) {
                channel_open = false;
            }
        }
        if (moved) continue;
        // The socket brings channel data, or the window that lets the
        // pending bytes go; the pair brings bytes, or room for them.
        const bool read_session = channel_open && (down.empty() || !up.empty());
        if (!wait(read_session, channel_open && up.empty(), !down.empty())) break;
    }
    ::shutdown(pair_end_, SHUT_RDWR);
}

// False when the pump is to end: woken, or a socket failed or hung up.
bool ssh2_pump::wait(bool read_session, bool read_pair, bool write_pair) const {
    const int blocked = libssh2_session_block_directions(session_);
    short session_events = 0;
    if (read_session || (blocked & LIBSSH2_SESSION_BLOCK_INBOUND)) session_events |= POLLIN;
    if (blocked & LIBSSH2_SESSION_BLOCK_OUTBOUND) session_events |= POLLOUT;
    const short pair_events =
        static_cast<short>((read_pair ? POLLIN : 0) | (write_pair ? POLLOUT : 0));
    pollfd fds[3] = {
        {session_socket_, session_events, 0},
        {pair_end_, pair_events, 0},
        {wake_[0], POLLIN, 0},
    };
    if (::poll(fds, wake_[0] >= 0 ? 3 : 2, -1) < 0) return errno == EINTR;
    if (fds[2].revents) return false;
    if ((fds[0].revents | fds[1].revents) & (POLLERR | POLLNVAL)) return false;
    // A hang-up of the pair: the session above is gone, or a stop. One of
    // the jump host's socket counts once nothing more can be read from it.
    return !(fds[1].revents & POLLHUP) && !(fds[0].revents == POLLHUP);
}
