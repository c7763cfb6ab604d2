#include "ssh2_handles.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

// libssh2_init is not safe to race, and libssh2_session_init would run it
// on its first call from whichever worker came first.
void init_library_once() {
    static const int result = libssh2_init(0);
    (void)result;
}

} // namespace

void ssh2_session_end::operator()(LIBSSH2_SESSION* session) const {
    libssh2_session_disconnect_ex(session, SSH_DISCONNECT_BY_APPLICATION,
                                  "Normal Shutdown, Thank you for playing", "");
    libssh2_session_free(session);
}

ssh2_session_handle make_ssh2_session() {
    init_library_once();
    return ssh2_session_handle(libssh2_session_init());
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
