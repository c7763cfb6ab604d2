#pragma once
// The fields every Tiny Server's settings record has: whether it starts with
// the program, the interface it binds, and the least level it logs.

#include "platform/parameter.h"
#include "server.h"

#include <cstdint>

class server_param : public parameter {
  public:
    using parameter::parameter;

    bool enable = false;
    std::uint32_t interface = 0; // IPv4, host byte order; 0 = all interfaces
    int log_level = level_debug;

  protected:
    // "Enable", "Interface", "LogLevel", in that order.
    void save_common(pugi::xml_node element) const;
    // A missing element, or an "Interface" that is not a dotted address,
    // leaves its field as it is.
    void load_common(pugi::xml_node element);
};
