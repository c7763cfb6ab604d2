#pragma once
// Lets one thread break off the network calls another thread blocks in:
// the sockets enlisted with the breaker are shut down, so a connect, send
// or receive on them returns, and a name lookup waiting under it is
// abandoned. The break holds until rearm(), so a socket enlisted or a
// lookup begun after it fails at once instead of blocking afresh.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace platform {

// The addresses a name looked up to, in the resolver's order.
struct lookup_result {
    std::vector<sockaddr_storage> addresses;
    int error = 0;          // getaddrinfo's code when the lookup failed
    bool abandoned = false; // the breaker broke off the wait
};

// An address of an IPv4 lookup as the sockets of that family take it.
inline const sockaddr_in& ipv4_of(const sockaddr_storage& address) {
    return reinterpret_cast<const sockaddr_in&>(address);
}

class net_breaker {
  public:
    net_breaker() = default;
    ~net_breaker();
    net_breaker(const net_breaker&) = delete;
    net_breaker& operator=(const net_breaker&) = delete;

    // Shuts down every enlisted socket and abandons the lookup waiting; both
    // hold for what comes later, until rearm(). Any thread.
    void break_off();
    // Forgets an earlier break: called by the owner before it starts anew.
    void rearm();
    bool broken() const;

    // `fd` is shut down by a break (at once when the breaker is broken). A
    // socket must be released before it is closed, so a break never reaches
    // a number the system has handed out again.
    void enlist(int fd);
    void release(int fd);

    // `host` (a dotted address is taken as it stands) at `port` for a
    // socket of `socket_type`, in `family` (IPv4 unless asked otherwise). A name is looked up on a
    // thread of its own, whose result is dropped when the breaker breaks off the wait: a resolver
    // that takes its time never holds a stop.
    lookup_result look_up(const std::string& host, std::uint16_t port, int socket_type,
                          int family = AF_INET);

  private:
    struct lookup_state;

    mutable std::mutex lock_;
    bool broken_ = false;
    std::vector<int> sockets_;
    std::shared_ptr<lookup_state> pending_;
};

// A socket enlisted with a breaker (none is fine) for as long as it lives;
// it is released before the descriptor closes.
class breakable_fd {
  public:
    breakable_fd() = default;
    breakable_fd(int fd, net_breaker* breaker);
    ~breakable_fd() { reset(); }
    breakable_fd(const breakable_fd&) = delete;
    breakable_fd& operator=(const breakable_fd&) = delete;

    int get() const { return fd_; }
    void reset();

  private:
    int fd_ = -1;
    net_breaker* breaker_ = nullptr;
};

// Connects `fd` to `to`, waiting at most `limit_ms`; the socket is blocking
// again afterwards. 0, or the errno of the failure (ETIMEDOUT when the time
// ran out, ECONNABORTED or the like when a breaker shut the socket down).
int connect_within(int fd, const sockaddr_in& to, int limit_ms);

} // namespace platform
