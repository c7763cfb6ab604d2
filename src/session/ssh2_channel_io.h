#pragma once
// Moving bytes through libssh2 channels that share one session without
// any of them waiting for the others.
//
// libssh2 keeps one half-sent packet per session, and a send that would
// block in non-blocking mode leaves it there for the caller to finish; a
// send for another channel meanwhile would finish it in that channel's
// name and lose data. So every send here runs in blocking mode, and is
// kept from waiting for the server: writes go only as far as the
// server's window reaches, and a read first widens its own receive window
// (a send that non-blocking reads would otherwise make by themselves).
// Only reads, accepts and opens run non-blocking.

#include <cstddef>
#include <libssh2.h>
#include <string>
#include <sys/types.h>

// Runs `call` with the session in non-blocking mode.
template <class Call> auto without_blocking(LIBSSH2_SESSION* session, Call call) {
    libssh2_session_set_blocking(session, 0);
    auto result = call();
    libssh2_session_set_blocking(session, 1);
    return result;
}

// Reads at most `size` bytes the channel has received into `buffer`; the
// count, 0 at the end of its data, LIBSSH2_ERROR_EAGAIN when none is
// there, another negative error when the channel failed.
ssize_t read_without_blocking(LIBSSH2_SESSION* session, LIBSSH2_CHANNEL* channel, char* buffer,
                              std::size_t size);

// Writes the front of `bytes`, at most `limit` and what the window allows,
// and removes what went; the count, or a negative error.
ssize_t write_within_window(LIBSSH2_CHANNEL* channel, std::string& bytes, std::size_t limit);

// A non-blocking socket's side: appends at most `limit` received bytes to
// `into`; the count, 0 at the end, -1 on an error, -2 when nothing came.
int receive_some(int socket, std::string& into, std::size_t limit);
// Sends the front of `bytes` and removes what went; the count, -1 when
// the peer is gone.
int send_some(int socket, std::string& bytes);
