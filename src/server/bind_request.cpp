#include "bind_request.h"

#include <cstring>

namespace bind_wire {

bool acceptable(const void* bytes, std::size_t length) {
    if (length != sizeof(request)) return false;
    request asked;
    std::memcpy(&asked, bytes, sizeof asked);
    if (asked.magic != magic || asked.reserved[0] || asked.reserved[1] || asked.reserved[2] ||
        asked.reserved2)
        return false;
    if (asked.kind != udp && asked.kind != tcp) return false;
    // Ports from 1024 up need no privilege, and port 0 asks for any port.
    if (asked.port == 0 || asked.port > 1023) return false;
    const void* end = std::memchr(asked.device, '\0', device_size);
    if (!end) return false;
    const bool dhcp = asked.kind == udp && asked.port == dhcp_port;
    const bool has_device = asked.device[0] != '\0';
    if (dhcp != has_device) return false;
    // The rest of the device field is zero, so nothing rides along unseen.
    const auto* rest = static_cast<const char*>(end);
    for (const char* c = rest; c < asked.device + device_size; ++c)
        if (*c) return false;
    return !dhcp || asked.address == 0;
}

} // namespace bind_wire
