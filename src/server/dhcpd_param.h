#pragma once
// The DHCP server's settings, the element "Dhcpd" of the "TinyServer"
// section: the common fields and the pools, in list order.

#include "dhcp_pool.h"
#include "server_param.h"

#include <vector>

class dhcpd_param : public server_param {
  public:
    dhcpd_param() : server_param("Dhcpd") { log_level = level_disabled; }

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;
    // Takes every value of `other`; the record keeps its place in the document.
    void copy_fields(const dhcpd_param& other) { *this = other; }

    std::vector<dhcp_pool> pools;
};
