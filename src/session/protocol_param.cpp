#include "protocol_param.h"

std::string ssh2_param::get_title() const {
    return hostname + " (SSH2)";
}

std::string ssh2_param::get_description() const {
    return "Protocol: SSH2\r\nHost: " + hostname + "\r\nPort: " + std::to_string(port);
}

std::string telnet_param::get_title() const {
    return hostname + " (Telnet)";
}

std::string telnet_param::get_description() const {
    return "Protocol: Telnet\r\nHost: " + hostname + "\r\nPort: " + std::to_string(port);
}

std::string serial_param::get_title() const {
    return "Serial " + (device.empty() ? "COM" + std::to_string(com_port) : device);
}

std::string serial_param::get_description() const {
    const std::string port =
        device.empty() ? "COM: " + std::to_string(com_port) : "Device: " + device;
    return port + "\r\nBaudrate: " + std::to_string(baudrate);
}

const param_interface* protocol_param::selected() const {
    switch (kind) {
    case kind_ssh2: return &ssh2;
    case kind_telnet: return &telnet;
    case kind_serial: return &serial;
    case kind_echo: return &echo;
    default: return nullptr;
    }
}

std::string protocol_param::title() const {
    const param_interface* record = selected();
    return record ? record->get_title() : std::string();
}

int protocol_kind_from_name(std::string_view name) {
    protocol_param block;
    for (block.kind = kind_ssh2; block.kind < kind_unknown; ++block.kind)
        if (block.selected()->get_name() == name) return block.kind;
    return kind_unknown;
}
