#include "ssh2_handles.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// libssh2_init is not safe to race, and libssh2_session_init would run it
// on its first call from whichever worker came first.
void init_library_once() {
    static const int result = libssh2_init(0);
    (void)result;
}

// libssh2's receive, timing every byte that arrives.
LIBSSH2_RECV_FUNC(timed_receive) {
    const ssize_t count = ::recv(socket, buffer, length, flags);
    if (count > 0)
        static_cast<ssh2_session_context*>(*abstract)->last_received =
            std::chrono::steady_clock::now();
    return count < 0 ? -errno : count;
}

} // namespace

void ssh2_session_end::operator()(LIBSSH2_SESSION* session) const {
    libssh2_session_disconnect_ex(session, SSH_DISCONNECT_BY_APPLICATION,
                                  "Normal Shutdown, Thank you for playing", "");
    libssh2_session_free(session);
}

ssh2_session_handle make_ssh2_session(ssh2_session_context* context) {
    init_library_once();
    ssh2_session_handle session(libssh2_session_init_ex(nullptr, nullptr, nullptr, context));
    if (session && context)
        libssh2_session_callback_set(session.get(), LIBSSH2_CALLBACK_RECV,
                                     reinterpret_cast<void*>(&timed_receive));
    return session;
}

void shared_socket::reset(int fd) {
    std::lock_guard lock(lock_);
    if (fd_ >= 0) {
        breaker_.release(fd_);
        ::close(fd_);
    }
    fd_ = fd;
    breaker_.enlist(fd_);
}

int shared_socket::get() const {
    std::lock_guard lock(lock_);
    return fd_;
}
