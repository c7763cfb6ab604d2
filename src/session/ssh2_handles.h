#pragma once
// Owning handles for the libssh2 objects of one connection, and the TCP
// socket they run on.

#include "platform/net_breaker.h"

#include <chrono>
#include <libssh2.h>
#include <libssh2_sftp.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>

struct ssh2_channel_free {
    void operator()(LIBSSH2_CHANNEL* channel) const { libssh2_channel_free(channel); }
};
struct ssh2_sftp_free {
    void operator()(LIBSSH2_SFTP* sftp) const { libssh2_sftp_shutdown(sftp); }
};
struct ssh2_knownhosts_free {
    void operator()(LIBSSH2_KNOWNHOSTS* hosts) const { libssh2_knownhost_free(hosts); }
};
// Says goodbye before freeing, so the server logs an orderly disconnect
// rather than a dropped connection.
struct ssh2_session_end {
    void operator()(LIBSSH2_SESSION* session) const;
};

using ssh2_channel_handle = std::unique_ptr<LIBSSH2_CHANNEL, ssh2_channel_free>;
using ssh2_sftp_handle = std::unique_ptr<LIBSSH2_SFTP, ssh2_sftp_free>;
using ssh2_knownhosts_handle = std::unique_ptr<LIBSSH2_KNOWNHOSTS, ssh2_knownhosts_free>;
using ssh2_session_handle = std::unique_ptr<LIBSSH2_SESSION, ssh2_session_end>;

// What libssh2's callbacks for one session reach through its abstract
// pointer; touched only by the session's worker.
struct ssh2_session_context {
    // When the server last sent anything: how a dead peer shows.
    std::chrono::steady_clock::time_point last_received = std::chrono::steady_clock::now();
    // The keyboard-interactive round in progress; null between rounds.
    void* keyboard = nullptr;
};

// A new blocking session; null when libssh2 could not make one. With a
// context, every receive from the server is timed in it.
ssh2_session_handle make_ssh2_session(ssh2_session_context* context = nullptr);

// A socket that another thread may shut down while the owner blocks on it:
// stop uses that to end a worker stuck in a name lookup, a connect, a
// handshake or a login. A shutdown holds until rearm(), so a socket made
// after it (the lookup had just ended) is shut down as well. The lock keeps
// the shutdown from reaching a descriptor number that was closed and handed
// out again.
class shared_socket {
  public:
    shared_socket() = default;
    // A socket that `breaker` shuts down along with others: the sockets of
    // one connection's jump hosts go with the connection's own.
    explicit shared_socket(platform::net_breaker& breaker) : breaker_(breaker) {}
    ~shared_socket() { reset(); }
    shared_socket(const shared_socket&) = delete;
    shared_socket& operator=(const shared_socket&) = delete;

    // Takes `fd` (closing any socket held before); -1 just closes.
    void reset(int fd = -1);
    int get() const;
    // Ends every blocked or later receive and send on the socket, and the
    // lookup waiting in look_up.
    void shut_down() { breaker_.break_off(); }
    platform::net_breaker& breaker() { return breaker_; }
    // A new connection begins: an earlier shutdown is forgotten.
    void rearm() { breaker_.rearm(); }
    // A name's addresses, IPv6 and IPv4, for a stream to `port`; abandoned
    // by shut_down.
    platform::lookup_result look_up(const std::string& host, std::uint16_t port) {
        return breaker_.look_up(host, port, SOCK_STREAM, AF_UNSPEC);
    }

  private:
    platform::net_breaker own_breaker_;
    platform::net_breaker& breaker_ = own_breaker_;
    mutable std::mutex lock_;
    int fd_ = -1;
};
