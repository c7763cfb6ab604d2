#pragma once
// What the program asks of vantrel-bind, its privileged helper, and what the
// helper answers: one fixed-size request per message on a SOCK_SEQPACKET
// pair, answered by one reply, with the bound socket attached (SCM_RIGHTS)
// when it succeeded. The helper opens nothing else than these.

#include <cstddef>
#include <cstdint>

namespace bind_wire {

inline constexpr std::uint32_t magic = 0x56424e44; // "VBND"
// The descriptor the helper finds its end of the pair on.
inline constexpr int helper_fd = 3;

enum socket_kind : std::uint8_t { udp = 1, tcp = 2 };

// The one port that is bound on a device: DHCP hears broadcasts only on a
// socket bound to 0.0.0.0, tied to its interface.
inline constexpr std::uint16_t dhcp_port = 67;
inline constexpr std::size_t device_size = 16; // IFNAMSIZ, the terminating NUL included

struct request {
    std::uint32_t magic = bind_wire::magic;
    std::uint8_t kind = 0;
    std::uint8_t reserved[3] = {};
    std::uint32_t address = 0; // network byte order
    std::uint16_t port = 0;    // host byte order
    std::uint16_t reserved2 = 0;
    char device[device_size] = {}; // NUL-terminated; empty but for the DHCP port
};

// 0: bound, the socket is attached; refused: the request is not one the
// helper serves; any other value: the errno of the socket call that failed.
inline constexpr std::int32_t refused = -1;
struct reply {
    std::int32_t status = refused;
};

// Whether the helper serves `bytes` (`length` of them, as received): the
// exact size and magic, zero padding, UDP or TCP, a port from 1 to 1023,
// and a device exactly when it is UDP on the DHCP port, bound to 0.0.0.0.
bool acceptable(const void* bytes, std::size_t length);

} // namespace bind_wire
