#include "host_xml.h"

#include "platform/parameter.h"

#include <string>

using xml_value::parse_unsigned;
using xml_value::read_text;
using xml_value::write_int;
using xml_value::write_text;

namespace {

const char* view_name(int view_kind) {
    switch (view_kind) {
    case view_terminal: return "terminal";
    case view_explorer: return "explorer";
    default: return "undef";
    }
}

std::string protocol_name_of(const host_record& host) {
    const param_interface* record = host.connection.selected();
    return record ? record->get_name() : host.protocol_name;
}

template <class Number> void read_number(pugi::xml_node parent, const char* name, Number& value) {
    if (pugi::xml_node node = parent.child(name))
        value = static_cast<Number>(parse_unsigned(node.text().get()));
}

template <class Number> void read_number(pugi::xml_attribute attribute, Number& value) {
    if (attribute) value = static_cast<Number>(parse_unsigned(attribute.value()));
}

void save_ssh2(pugi::xml_node host, const ssh2_param& p, const platform::secret_box& box) {
    write_text(host, "Hostname", p.hostname);
    write_int(host, "Port", p.port);
    write_text(host, "Username", p.username);
    write_text(host, "Password", box.seal(p.password));
    pugi::xml_node keep_alive = host.append_child("KeepAlive");
    keep_alive.append_attribute("Enable").set_value(p.keep_alive ? "true" : "false");
    keep_alive.append_attribute("Interval").set_value(std::to_string(p.interval).c_str());
}

void load_ssh2(pugi::xml_node host, ssh2_param& p, const platform::secret_box& box) {
    read_text(host, "Hostname", p.hostname);
    read_number(host, "Port", p.port);
    read_text(host, "Username", p.username);
    if (pugi::xml_node password = host.child("Password"))
        p.password = box.open(password.text().get()).value_or(std::string());
    if (pugi::xml_node keep_alive = host.child("KeepAlive")) {
        p.keep_alive = xml_value::is_true(keep_alive.attribute("Enable").value());
        read_number(keep_alive.attribute("Interval"), p.interval);
    }
}

void save_telnet(pugi::xml_node host, const telnet_param& p) {
    write_text(host, "Hostname", p.hostname);
    write_int(host, "Port", p.port);
}

void load_telnet(pugi::xml_node host, telnet_param& p) {
    read_text(host, "Hostname", p.hostname);
    read_number(host, "Port", p.port);
}

void save_serial(pugi::xml_node host, const serial_param& p) {
    write_int(host, "ComPort", p.com_port);
    write_int(host, "Baudrate", p.baudrate);
    write_int(host, "Databits", p.databits);
    write_int(host, "Stopbits", p.stopbits);
    write_int(host, "Parity", p.parity);
}

void load_serial(pugi::xml_node host, serial_param& p) {
    read_number(host, "ComPort", p.com_port);
    read_number(host, "Baudrate", p.baudrate);
    read_number(host, "Databits", p.databits);
    read_number(host, "Stopbits", p.stopbits);
    read_number(host, "Parity", p.parity);
}

void save_terminal(pugi::xml_node host, const terminal_settings& t) {
    write_text(host, "FontName", t.font_name);
    write_int(host, "FontSize", t.font_size);
    write_int(host, "CharEncode", t.code_page);
    write_text(host, "ConsoleType", t.console_type);
    write_int(host, "ScrollbackSize", t.scrollback);
    write_int(host, "CursorType", t.cursor_type);
    write_int(host, "CursorInterval", t.cursor_interval);
    write_text(host, "ColorScheme", t.color_scheme);
}

void load_terminal(pugi::xml_node host, terminal_settings& t) {
    read_text(host, "FontName", t.font_name);
    read_number(host, "FontSize", t.font_size);
    read_number(host, "CharEncode", t.code_page);
    read_text(host, "ConsoleType", t.console_type);
    read_number(host, "ScrollbackSize", t.scrollback);
    read_number(host, "CursorType", t.cursor_type);
    read_number(host, "CursorInterval", t.cursor_interval);
    read_text(host, "ColorScheme", t.color_scheme);
}

std::string name_or_lost(const char* name) {
    return *name ? name : "lost";
}

} // namespace

void save_host(pugi::xml_node parent, const host_record& host, const platform::secret_box& box) {
    pugi::xml_node element = parent.append_child("Host");
    element.append_attribute("Uuid").set_value(host.uuid.c_str());
    element.append_attribute("Name").set_value(host.name.c_str());
    element.append_attribute("View").set_value(view_name(host.view_kind));
    element.append_attribute("Protocol").set_value(protocol_name_of(host).c_str());
    const protocol_param& c = host.connection;
    switch (c.kind) {
    case kind_ssh2: save_ssh2(element, c.ssh2, box); break;
    case kind_telnet: save_telnet(element, c.telnet); break;
    case kind_serial: save_serial(element, c.serial); break;
    default: break; // an echo host keeps no file; an unknown protocol keeps nothing
    }
    save_terminal(element, host.terminal);
}

host_record load_host(pugi::xml_node host_element, const platform::secret_box& box) {
    host_record host;
    host.uuid = host_element.attribute("Uuid").value();
    host.name = name_or_lost(host_element.attribute("Name").value());
    host.view_kind = std::string_view(host_element.attribute("View").value()) == "explorer"
                         ? view_explorer
                         : view_terminal;
    const std::string protocol = host_element.attribute("Protocol").value();
    protocol_param& c = host.connection;
    c.kind = protocol_kind_from_name(protocol);
    switch (c.kind) {
    case kind_ssh2: load_ssh2(host_element, c.ssh2, box); break;
    case kind_telnet: load_telnet(host_element, c.telnet); break;
    case kind_serial: load_serial(host_element, c.serial); break;
    case kind_unknown: host.protocol_name = protocol; break;
    default: break;
    }
    load_terminal(host_element, host.terminal);
    return host;
}
