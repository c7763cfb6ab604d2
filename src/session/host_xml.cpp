#include "host_xml.h"

#include "highlight_xml.h"
#include "platform/record_fields.h"

#include <string>
#include <vector>

namespace {

using namespace record_fields;

// "terminal" or "explorer", and "undef" for any other kind; any text but
// "explorer" reads as a terminal.
struct view_name {
    std::string write(int kind) const {
        switch (kind) {
        case view_terminal: return "terminal";
        case view_explorer: return "explorer";
        default: return "undef";
        }
    }
    void read(const char* stored, int& kind) const {
        kind = std::string_view(stored) == "explorer" ? view_explorer : view_terminal;
    }
};

// Sealed under the user's key; a stored password that does not open reads
// as empty.
struct sealed {
    const platform::secret_box& box;

    std::string write(const std::string& plain) const { return box.seal(plain); }
    void read(const char* stored, std::string& plain) const {
        plain = box.open(stored).value_or(std::string());
    }
};

// Kept only when set away from its default, so the records of hosts that
// never changed it read and write as before.
template <class Value, class Codec> struct unless_default {
    Value fallback;
    Codec codec;

    void save(pugi::xml_node parent, const char* name, const Value& value) const {
        if (value != fallback) parent.append_child(name).text().set(codec.write(value).c_str());
    }
    void load(pugi::xml_node parent, const char* name, Value& value) const {
        if (const pugi::xml_node stored = parent.child(name))
            codec.read(stored.text().get(), value);
    }
};

// The attributes before "Protocol", which names the block that follows.
constexpr field_list host_fields{
    attribute("Uuid", &host_record::uuid),
    attribute("Name", &host_record::name),
    attribute("View", &host_record::view_kind, view_name{}),
};

// "Tunnels" with a "Tunnel" per rule, written as its option
// ("-L 8080:localhost:80"); only a host with rules has it, so the records
// of hosts without them read and write as before. A rule that does not
// parse is skipped.
struct forward_list {
    void save(pugi::xml_node parent, const char* name,
              const std::vector<forward_rule>& rules) const {
        if (rules.empty()) return;
        pugi::xml_node list = parent.append_child(name);
        for (const forward_rule& rule : rules)
            list.append_child("Tunnel").text().set(forward_option(rule).c_str());
    }
    void load(pugi::xml_node parent, const char* name, std::vector<forward_rule>& rules) const {
        const pugi::xml_node list = parent.child(name);
        if (!list) return;
        rules.clear();
        for (const pugi::xml_node tunnel : list.children("Tunnel"))
            if (const auto rule = parse_forward_option(tunnel.text().get())) rules.push_back(*rule);
    }
};

auto ssh2_fields(const platform::secret_box& box) {
    return field_list{
        field("Hostname", &ssh2_param::hostname),
        field("Port", &ssh2_param::port),
        field("Username", &ssh2_param::username),
        field("Password", &ssh2_param::password, sealed{box}),
        attribute("KeepAlive", "Enable", &ssh2_param::keep_alive),
        attribute("KeepAlive", "Interval", &ssh2_param::interval),
        field("PrivateKey", &ssh2_param::private_key, text_when_set{}),
        field("JumpHost", &ssh2_param::jump_host, text_when_set{}),
        field("Tunnels", &ssh2_param::forwards, forward_list{}),
        field("AutoReconnect", &ssh2_param::auto_reconnect,
              unless_default<bool, boolean>{false, {}}),
    };
}

constexpr field_list telnet_fields{
    field("Hostname", &telnet_param::hostname),
    field("Port", &telnet_param::port),
    field("AutoReconnect", &telnet_param::auto_reconnect, unless_default<bool, boolean>{false, {}}),
};

constexpr field_list serial_fields{
    field("ComPort", &serial_param::com_port),
    field("Baudrate", &serial_param::baudrate),
    field("Databits", &serial_param::databits),
    field("Stopbits", &serial_param::stopbits),
    field("Parity", &serial_param::parity),
    field("Device", &serial_param::device, text_when_set{}),
    field("FlowControl", &serial_param::flow, unless_default<std::uint16_t, number>{0, {}}),
    field("LineEnding", &serial_param::line_ending,
          unless_default<std::uint16_t, number>{serial_param::enter_cr, {}}),
    field("LocalEcho", &serial_param::local_echo, unless_default<bool, boolean>{false, {}}),
};

// "xterm" or "compatible"; any other text reads as xterm.
struct key_mode_name {
    std::string write(key_mode mode) const {
        return mode == key_mode::compatible ? "compatible" : "xterm";
    }
    void read(const char* stored, key_mode& mode) const {
        mode = std::string_view(stored) == "compatible" ? key_mode::compatible : key_mode::xterm;
    }
};

// After the protocol's block.
constexpr field_list terminal_fields{
    field("FontName", &terminal_settings::font_name),
    field("FontSize", &terminal_settings::font_size),
    field("CharEncode", &terminal_settings::code_page),
    field("ConsoleType", &terminal_settings::console_type),
    field("ScrollbackSize", &terminal_settings::scrollback),
    field("CursorType", &terminal_settings::cursor_type),
    field("CursorInterval", &terminal_settings::cursor_interval),
    field("ColorScheme", &terminal_settings::color_scheme),
    field("KeyMode", &terminal_settings::keys,
          unless_default<key_mode, key_mode_name>{key_mode::xterm, {}}),
    field("AltSendsEscape", &terminal_settings::alt_sends_escape,
          unless_default<bool, boolean>{true, {}}),
    field("Highlighting", &terminal_settings::highlights, highlight_element{}),
    field("KeepHostTitle", &terminal_settings::keep_host_title,
          unless_default<bool, boolean>{false, {}}),
    field("ClipboardWrite", &terminal_settings::clipboard_writes,
          unless_default<bool, boolean>{false, {}}),
};

std::string protocol_name_of(const host_record& host) {
    const param_interface* record = host.connection.selected();
    return record ? record->get_name() : host.protocol_name;
}

} // namespace

void save_host(pugi::xml_node parent, const host_record& host, const platform::secret_box& box) {
    pugi::xml_node element = parent.append_child("Host");
    host_fields.save(element, host);
    element.append_attribute("Protocol").set_value(protocol_name_of(host).c_str());
    const protocol_param& c = host.connection;
    switch (c.kind) {
    case kind_ssh2: ssh2_fields(box).save(element, c.ssh2); break;
    case kind_telnet: telnet_fields.save(element, c.telnet); break;
    case kind_serial: serial_fields.save(element, c.serial); break;
    default: break; // an echo host keeps no file; an unknown protocol keeps nothing
    }
    terminal_fields.save(element, host.terminal);
}

host_record load_host(pugi::xml_node host_element, const platform::secret_box& box,
                      const terminal_settings& terminal) {
    host_record host;
    host.terminal = terminal;
    host_fields.load(host_element, host);
    if (host.name.empty()) host.name = "lost"; // the tree has something to show
    const std::string protocol = host_element.attribute("Protocol").value();
    protocol_param& c = host.connection;
    c.kind = protocol_kind_from_name(protocol);
    switch (c.kind) {
    case kind_ssh2: ssh2_fields(box).load(host_element, c.ssh2); break;
    case kind_telnet: telnet_fields.load(host_element, c.telnet); break;
    case kind_serial: serial_fields.load(host_element, c.serial); break;
    case kind_unknown: host.protocol_name = protocol; break;
    default: break;
    }
    terminal_fields.load(host_element, host.terminal);
    return host;
}
