#pragma once
// A folder on an FTP server: login (anonymous without a user name), passive
// transfers in binary mode, LIST for folders and SIZE for sizes.

#include "backend.h"
#include "net_socket.h"

#include <string>

namespace maotai {

class ftp final : public base {
  public:
    // The whole wait for one reply on the control connection.
    static constexpr int reply_limit_ms = 1000;
    // A data connection that brings nothing for this long has failed: the
    // server's worker waits in it, and could never be stopped otherwise.
    static constexpr int data_limit_ms = 10000;
    // A server that does not take the connection within this long is not there.
    static constexpr int connect_limit_ms = 5000;

    using base::base;

    bool open(bool for_write) override;
    bool close() override;
    int read(void* buffer, std::size_t size) override;
    int write(const void* data, std::size_t length) override;
    std::int64_t size() override;
    bool list(std::vector<entry>& entries) override;

  private:
    bool login();
    bool open_passive();
    // Reads the next final line of a reply: its code; 0 when the time ran
    // out or the server closed, -1 for a line that is no reply.
    int read_reply(std::string* line = nullptr);
    // Sends "VERB arg" CR LF, after the pending reply if there is one.
    bool send_command(const char* verb, const std::string& argument = {});
    // Sends the command and reads its reply: the code, as read_reply.
    int command(const char* verb, const std::string& argument = {}, std::string* line = nullptr);
    void close_all();

    net_socket control_;
    net_socket data_;
    bool reply_complete_ = false;
    std::string received_;
};

} // namespace maotai
