#pragma once
// A folder on an SFTP server over a connection of its own, password login,
// through the jump hosts ~/.ssh/config names for the server (ProxyJump),
// which take the agent's keys or the key files. Nobody is there to ask
// about a new host key, so only servers and jump hosts whose key is already
// on record are used.

#include "backend.h"
#include "session/ssh2_handles.h"
#include "session/ssh2_jump.h"

#include <memory>

class ssh_config;
struct ssh2_endpoint;

namespace maotai {

class sftp final : public base {
  public:
    // The longest any one SSH2 or SFTP step may wait for the server: the
    // HTTP server's worker waits in it, and could never be stopped otherwise.
    static constexpr long wait_limit_ms = 10000;
    // A server that does not take the connection within this long is not there.
    static constexpr int connect_limit_ms = 5000;

    using base::base;
    ~sftp() override;

    bool open(bool for_write) override;
    bool close() override;
    int read(void* buffer, std::size_t size) override;
    int write(const void* data, std::size_t length) override;
    std::int64_t size() override;
    // Sorted by name, "." and ".." kept.
    bool list(std::vector<entry>& entries) override;

  private:
    struct file_close {
        void operator()(LIBSSH2_SFTP_HANDLE* file) const { libssh2_sftp_close_handle(file); }
    };

    bool connect();
    // The TCP connection, looked up and connected under the user's breaker.
    bool open_socket();
    // The end of the last jump host's channel as the socket.
    bool open_through_jump(const ssh2_endpoint& endpoint, const ssh_config& config);
    // Handle, SFTP session, SSH2 session, socket: in that order.
    void tear_down();

    shared_socket socket_;
    std::unique_ptr<ssh2_jump> jump_; // freed after the session that runs over it
    ssh2_session_handle session_;
    ssh2_sftp_handle sftp_;
    std::unique_ptr<LIBSSH2_SFTP_HANDLE, file_close> file_;
};

} // namespace maotai
