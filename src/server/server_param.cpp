#include "server_param.h"

#include "net_socket.h"

void server_param::save_common(pugi::xml_node element) const {
    xml_value::write_bool(element, "Enable", enable);
    xml_value::write_text(element, "Interface", format_ipv4(interface));
    xml_value::write_text(element, "LogLevel", log_level_text(log_level));
}

void server_param::load_common(pugi::xml_node element) {
    xml_value::read_bool(element, "Enable", enable);
    if (const pugi::xml_node node = element.child("Interface"))
        if (const auto address = parse_ipv4(node.text().get())) interface = *address;
    if (const pugi::xml_node node = element.child("LogLevel"))
        log_level = log_level_from_text(node.text().get());
}
