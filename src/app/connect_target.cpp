#include "connect_target.h"

#include <cctype>
#include <charconv>

namespace {

bool parse_unsigned(std::string_view text, unsigned long max, unsigned long& value) {
    unsigned long v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc{} || end != text.data() + text.size() || v == 0 || v > max) return false;
    value = v;
    return true;
}

// host[:port], with "[...]" around a host that holds colons.
bool split_host_port(std::string_view text, std::string& host, std::uint16_t& port,
                     std::string& error) {
    std::string_view rest;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            error = "missing ] after the host";
            return false;
        }
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            error = "unexpected text after ]";
            return false;
        }
    } else {
        const std::size_t colon = text.find(':');
        host = text.substr(0, colon);
        if (colon != std::string_view::npos) rest = text.substr(colon);
    }
    if (host.empty()) {
        error = "no host name";
        return false;
    }
    if (rest.empty()) return true;
    unsigned long value = 0;
    if (!parse_unsigned(rest.substr(1), 65535, value)) {
        error = "the port must be a number from 1 to 65535";
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool parse_ssh(std::string_view text, host_record& host, std::string& error) {
    ssh2_param& ssh = host.connection.ssh2;
    const std::size_t at = text.rfind('@');
    if (at != std::string_view::npos) {
        ssh.username = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    host.connection.kind = kind_ssh2;
    return split_host_port(text, ssh.hostname, ssh.port, error);
}

bool parse_telnet(std::string_view text, host_record& host, std::string& error) {
    host.connection.kind = kind_telnet;
    return split_host_port(text, host.connection.telnet.hostname, host.connection.telnet.port,
                           error);
}

// "8N1", "7E2", "8N1.5": data bits, parity letter, stop bits.
bool parse_frame(std::string_view frame, serial_param& serial) {
    static constexpr std::string_view parities = "NOEMS";
    if (frame.size() < 3 || frame[0] < '5' || frame[0] > '8') return false;
    const std::size_t parity = parities.find(static_cast<char>(std::toupper(frame[1])));
    if (parity == std::string_view::npos) return false;
    const std::string_view stop = frame.substr(2);
    if (stop == "1")
        serial.stopbits = 0;
    else if (stop == "1.5")
        serial.stopbits = 1;
    else if (stop == "2")
        serial.stopbits = 2;
    else
        return false;
    serial.databits = static_cast<std::uint16_t>(frame[0] - '0');
    serial.parity = static_cast<std::uint16_t>(parity);
    return true;
}

bool parse_serial(std::string_view text, host_record& host, std::string& error) {
    serial_param& serial = host.connection.serial;
    host.connection.kind = kind_serial;
    const std::size_t comma = text.find(',');
    const std::string_view device = text.substr(0, comma);
    if (device.empty()) {
        error = "no serial device";
        return false;
    }
    unsigned long number = 0;
    if (device.size() > 3 && (device.starts_with("COM") || device.starts_with("com")) &&
        parse_unsigned(device.substr(3), 65535, number))
        serial.com_port = static_cast<std::uint16_t>(number);
    else if (device.find('/') != std::string_view::npos)
        serial.device = device;
    else
        serial.device = "/dev/" + std::string(device);
    if (comma == std::string_view::npos) return true;
    std::string_view settings = text.substr(comma + 1);
    const std::size_t second = settings.find(',');
    unsigned long baud = 0;
    if (!parse_unsigned(settings.substr(0, second), 4000000, baud)) {
        error = "the baud rate must be a number";
        return false;
    }
    serial.baudrate = static_cast<std::uint32_t>(baud);
    if (second != std::string_view::npos && !parse_frame(settings.substr(second + 1), serial)) {
        error = "the frame must look like 8N1: data bits 5-8, parity N, O, E, M or S, stop "
                "bits 1, 1.5 or 2";
        return false;
    }
    return true;
}

bool find_by_name(const host_group* catalogue, std::string_view name, host_record& host,
                  std::string& error) {
    int found = 0;
    if (catalogue)
        for_each_host(*catalogue, [&](const host_record& record) {
            if (record.name == name && found++ == 0) host = record;
        });
    if (found == 1) return true;
    error = found == 0 ? "no host named \"" + std::string(name) + "\" in the catalogue"
                       : "more than one host is named \"" + std::string(name) + "\"";
    return false;
}

} // namespace

std::optional<connect_target> parse_connect_target(std::string_view kind, std::string_view text,
                                                   const host_group* catalogue,
                                                   std::string& error) {
    connect_target target;
    target.host.name = text;
    bool parsed = false;
    if (kind == "ssh") {
        parsed = parse_ssh(text, target.host, error);
    } else if (kind == "telnet") {
        parsed = parse_telnet(text, target.host, error);
    } else if (kind == "serial") {
        parsed = parse_serial(text, target.host, error);
    } else if (kind == "echo") {
        target.host.connection.kind = kind_echo;
        target.host.connection.echo.file = text;
        parsed = !text.empty();
        if (!parsed) error = "no capture file";
    } else if (kind == "host") {
        parsed = find_by_name(catalogue, text, target.host, error);
    } else {
        error = "unknown kind of connection \"" + std::string(kind) +
                "\" (ssh, telnet, serial, echo or host)";
    }
    if (!parsed) return std::nullopt;
    return target;
}
