#pragma once
// Joins a direct-tcpip channel of one SSH2 session to one end of a socket
// pair, on a thread of its own, so that a further SSH2 session runs over
// the pair's other end as over a TCP connection. From the start on, the
// pump alone uses the session, without blocking; it ends when either side
// ends, when its sockets are shut down, or when it is destroyed, which
// wakes it and waits for it (a pass takes no longer than one poll).

#include <libssh2.h>
#include <thread>

class ssh2_pump {
  public:
    // `session_socket` is the socket `session` runs on, `pair_end` the end
    // of the pair the pump serves; all stay the caller's and must outlive
    // the pump.
    ssh2_pump(LIBSSH2_SESSION* session, int session_socket, LIBSSH2_CHANNEL* channel, int pair_end);
    ~ssh2_pump();
    ssh2_pump(const ssh2_pump&) = delete;
    ssh2_pump& operator=(const ssh2_pump&) = delete;

  private:
    void run();
    // Waits until the session's socket or the pair is ready for what the
    // next pass would do.
    bool wait(bool read_session, bool read_pair, bool write_pair) const;

    LIBSSH2_SESSION* const session_;
    LIBSSH2_CHANNEL* const channel_;
    const int session_socket_;
    const int pair_end_;
    int wake_[2] = {-1, -1}; // a pipe: a byte in it ends the pump
    std::thread thread_;     // last: started once everything above is set
};
