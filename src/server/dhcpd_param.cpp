#include "dhcpd_param.h"

#include "net_socket.h"

namespace {

void write_address(pugi::xml_node parent, const char* name, std::uint32_t address) {
    xml_value::write_text(parent, name, format_ipv4(address));
}

void read_address(pugi::xml_node parent, const char* name, std::uint32_t& address) {
    if (const pugi::xml_node node = parent.child(name))
        if (const auto parsed = parse_ipv4(node.text().get())) address = *parsed;
}

void save_pool(pugi::xml_node pools, const dhcp_pool& pool) {
    pugi::xml_node element = pools.append_child("Pool");
    element.append_attribute("Type").set_value(pool.dynamic ? "dynamic" : "static");
    if (pool.dynamic) {
        write_address(element, "StartIP", pool.start_ip);
        xml_value::write_int(element, "IPNum", pool.ip_num);
    } else {
        write_address(element, "IP", pool.static_ip);
        xml_value::write_text(element, "MAC", dhcp::format_mac(pool.mac));
    }
    xml_value::write_int(element, "LeaseTime", pool.lease_time / 60);
    if (!pool.boot_file.empty()) xml_value::write_text(element, "BootFile", pool.boot_file);
    if (pool.tftp_server) write_address(element, "TftpServer", pool.tftp_server);
    if (pool.router) write_address(element, "Router", pool.router);
    if (pool.subnet) write_address(element, "Subnet", pool.subnet);
}

dhcp_pool load_pool(pugi::xml_node element) {
    dhcp_pool pool;
    pool.dynamic = std::string_view(element.attribute("Type").value()) == "dynamic";
    read_address(element, "StartIP", pool.start_ip);
    unsigned number = pool.ip_num;
    xml_value::read_unsigned(element, "IPNum", number);
    pool.ip_num = number;
    read_address(element, "IP", pool.static_ip);
    if (const pugi::xml_node node = element.child("MAC"))
        if (const auto mac = dhcp::parse_mac(node.text().get())) pool.mac = *mac;
    unsigned minutes = pool.lease_time / 60;
    xml_value::read_unsigned(element, "LeaseTime", minutes);
    pool.lease_time = minutes * 60;
    xml_value::read_text(element, "BootFile", pool.boot_file);
    read_address(element, "TftpServer", pool.tftp_server);
    read_address(element, "Router", pool.router);
    read_address(element, "Subnet", pool.subnet);
    return pool;
}

} // namespace

bool dhcpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    pugi::xml_node list = element.append_child("Pools");
    for (const dhcp_pool& pool : pools)
        save_pool(list, pool);
    return true;
}

bool dhcpd_param::load_fields(pugi::xml_node element) {
    load_common(element);
    if (const pugi::xml_node list = element.child("Pools")) {
        pools.clear();
        for (const pugi::xml_node pool : list.children("Pool"))
            pools.push_back(load_pool(pool));
    }
    return true;
}
