#include "server_param.h"

#include "net_socket.h"
#include "platform/record_fields.h"

namespace {

using namespace record_fields;

// Dotted IPv4; text that is no address leaves the field as it is.
struct ipv4_text {
    std::string write(std::uint32_t address) const { return format_ipv4(address); }
    void read(const char* stored, std::uint32_t& address) const {
        if (const auto parsed = parse_ipv4(stored)) address = *parsed;
    }
};

// "DEBUG" to "DISABLED"; any other text switches the log off.
struct log_level_name {
    std::string write(int level) const { return log_level_text(level); }
    void read(const char* stored, int& level) const { level = log_level_from_text(stored); }
};

constexpr field_list common_fields{
    field("Enable", &server_param::enable),
    field("Interface", &server_param::interface, ipv4_text{}),
    field("LogLevel", &server_param::log_level, log_level_name{}),
};

} // namespace

void server_param::save_common(pugi::xml_node element) const {
    common_fields.save(element, *this);
}

void server_param::load_common(pugi::xml_node element) {
    common_fields.load(element, *this);
}
