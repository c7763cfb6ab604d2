#pragma once
// The connection to an SSH2 host through jump hosts. Each jump host gets a
// session of its own, with its own host-key check and login, and opens a
// direct-tcpip channel to the next host; a pump (ssh2_pump.h) joins that
// channel to a socket pair, whose other end carries the next session. The
// last pair's other end is the socket of the session to the host itself,
// which therefore runs as over TCP.

#include "session_end.h"
#include "ssh2_account.h"
#include "ssh2_jump_route.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class net_breaker;
}

class ssh2_jump {
  public:
    // Sends a login question about `account` (a jump host) and waits for the answer.
    using asker =
        std::function<std::intptr_t(ssh2_account& account, unsigned msg, std::intptr_t lparam)>;

    // Every socket of the jump hosts is enlisted with `breaker`, the
    // connection's own, so that one stop ends a lookup, connect or login on
    // any of them.
    ssh2_jump(platform::net_breaker& breaker, asker ask);
    // The last jump host first: each session may still say goodbye through
    // the pump below it.
    ~ssh2_jump();
    ssh2_jump(const ssh2_jump&) = delete;
    ssh2_jump& operator=(const ssh2_jump&) = delete;

    // Reaches every hop in turn and, from the last, `address`:`port`. The
    // socket the host's own session is to run on, now the caller's; or -1,
    // with failure() telling why unless the user only declined a question.
    int open(std::vector<jump_hop> hops, const std::string& address, std::uint16_t port);
    const session_end& failure() const { return failure_; }
    // The hops reached or tried, with the logins the prompts filled in.
    std::vector<const jump_hop*> hops() const;

  private:
    struct link;

    bool connect(link& hop);
    bool log_in(link& hop);
    // The pair end for the next session, once the channel is open; -1 when not.
    int forward(link& hop, const std::string& address, std::uint16_t port);
    bool fail(const link& hop, session_end::cause what, std::string subject, std::uint16_t port = 0,
              std::string system = {});

    platform::net_breaker& breaker_;
    const asker ask_;
    std::vector<std::unique_ptr<link>> links_; // in the order they were reached
    session_end failure_;
};
