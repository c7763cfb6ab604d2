#pragma once
// The one small socket wrapper of the Tiny Servers: a stream or datagram
// IPv4 socket with a kind and a state, a receive with a time limit, a send
// that knows where a datagram goes, and a readiness wait over many sockets.
// Nothing throws: failures come back as false, -1 or nullopt.

#include <cstddef>
#include <cstdint>
#include <netinet/in.h>
#include <optional>
#include <span>
#include <string>

namespace platform {
class net_breaker;
}

class net_socket {
  public:
    enum kind_type : int { stream = 0, datagram = 1, none = 2 };
    enum state_type : int { closed = 0, open = 1, listening = 2, connected = 3 };
    enum ready_bits : unsigned { readable = 1, writable = 2 };

    // Sockets beyond this many in one list of wait() are not watched.
    static constexpr std::size_t max_wait_sockets = 64;

    net_socket() = default;
    ~net_socket() { close(); }
    net_socket(net_socket&& other) noexcept;
    net_socket& operator=(net_socket&& other) noexcept;
    net_socket(const net_socket&) = delete;
    net_socket& operator=(const net_socket&) = delete;

    // A new socket of `kind`; with a `host`, `remote` becomes its address at
    // `port`. No connect is made. On failure the record is closed.
    bool create(kind_type kind, const char* host = nullptr, std::uint16_t port = 0);
    // For servers: a socket of `kind` bound to `address`, in state open.
    bool bind_to(kind_type kind, const sockaddr_in& address);
    // Takes over `fd`, a bound socket of `kind` (a privileged one handed
    // over by the bind helper), in state open.
    void adopt(kind_type kind, int fd);
    bool close();
    // Connects to `remote`: a stream becomes connected; a datagram socket
    // then hears only from that peer. A stream waits at most `limit_ms`
    // when that is above 0 (errno is ETIMEDOUT when it ran out).
    bool connect_remote(int limit_ms = 0);

    // The sockets made from now on are enlisted with `breaker`, and their
    // names looked up under it, so that another thread can break off a
    // connect, send or receive that would otherwise hold it up.
    void set_breaker(platform::net_breaker* breaker) { breaker_ = breaker; }

    // At most `size` bytes. A `limit_ms` above 0 waits that long for data
    // (0 when the time is up); 0 or below receives at once, blocking on a
    // blocking socket. `from` gets a datagram's sender (a stream's remote).
    int receive(void* buffer, std::size_t size, int limit_ms, sockaddr_in* from = nullptr);
    // A datagram goes to `to`, or else to `remote` (broadcast allowed).
    int send(const void* data, std::size_t length, const sockaddr_in* to = nullptr);

    // select() over both lists; each listed socket's `ready` is set from
    // the result. Returns what select returns.
    static int wait(std::span<net_socket* const> read_list, std::span<net_socket* const> write_list,
                    long long limit_us);

    int handle() const { return socket_; }
    kind_type kind() const { return kind_; }
    state_type state() const { return state_; }
    void set_state(state_type state) { state_ = state; }
    unsigned ready() const { return ready_; }

    std::optional<sockaddr_in> remote;
    std::optional<sockaddr_in> local;

  private:
    int socket_ = -1;
    kind_type kind_ = none;
    state_type state_ = closed;
    unsigned ready_ = 0;
    platform::net_breaker* breaker_ = nullptr;
};

// `host`:`port` as an IPv4 address for a socket of `kind`; nullopt when the
// name does not resolve.
std::optional<sockaddr_in> resolve_address(net_socket::kind_type kind, const char* host,
                                           std::uint16_t port);

// One IPv4 interface; addresses in network byte order.
struct interface_info {
    bool loopback = false;
    std::uint32_t address = 0;
    std::uint32_t netmask = 0;
};

// The host's IPv4 interfaces, point-to-point links left out, at most
// out.size() of them; the count written, or -1 when the list is unavailable.
int list_interfaces(std::span<interface_info> out);

// A dotted IPv4 text to a host-order address; nullopt for anything else.
std::optional<std::uint32_t> parse_ipv4(const char* text);
// A host-order address as "%u.%u.%u.%u".
std::string format_ipv4(std::uint32_t address);
