#include "forward_rule.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// Splits at the colons outside brackets; the brackets are dropped. Nothing
// when a bracket is unclosed or stray text follows a closing one.
std::optional<std::vector<std::string>> split_fields(std::string_view spec) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        if (c == '[') {
            const std::size_t close = spec.find(']', i);
            if (close == std::string_view::npos || !fields.back().empty()) return std::nullopt;
            fields.back() = spec.substr(i + 1, close - i - 1);
            i = close;
            if (i + 1 < spec.size() && spec[i + 1] != ':') return std::nullopt;
        } else if (c == ':') {
            fields.emplace_back();
        } else if (c == ']') {
            return std::nullopt;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::optional<std::uint16_t> parse_port(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value == 0 ||
        value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

bool is_host(std::string_view host) {
    return !host.empty() && std::ranges::none_of(host, [](unsigned char c) { return c <= ' '; });
}

// An empty bind address given before the port means every address, as in OpenSSH.
std::string bind_of(std::string_view field) {
    return field.empty() ? "*" : std::string(field);
}

std::string bracketed(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

char letter_of(forward_kind kind) {
    switch (kind) {
    case forward_kind::remote: return 'R';
    case forward_kind::dynamic: return 'D';
    default: return 'L';
    }
}

} // namespace

std::optional<forward_rule> parse_forward(forward_kind kind, std::string_view spec) {
    const auto fields = split_fields(spec);
    if (!fields) return std::nullopt;
    const std::vector<std::string>& f = *fields;
    const std::size_t targets = kind == forward_kind::dynamic ? 0 : 2;
    if (f.size() != targets + 1 && f.size() != targets + 2) return std::nullopt;
    forward_rule rule;
    rule.kind = kind;
    const bool has_bind = f.size() == targets + 2;
    if (has_bind) {
        rule.bind_address = bind_of(f[0]);
        if (!is_host(rule.bind_address)) return std::nullopt;
    }
    const std::size_t at = has_bind ? 1 : 0;
    const auto port = parse_port(f[at]);
    if (!port) return std::nullopt;
    rule.port = *port;
    if (targets == 0) return rule;
    const auto host_port = parse_port(f[at + 2]);
    if (!is_host(f[at + 1]) || !host_port) return std::nullopt;
    rule.host = f[at + 1];
    rule.host_port = *host_port;
    return rule;
}

std::string forward_text(const forward_rule& rule) {
    std::string spec;
    if (!rule.bind_address.empty()) spec = bracketed(rule.bind_address) + ":";
    spec += std::to_string(rule.port);
    if (rule.kind != forward_kind::dynamic)
        spec += ":" + bracketed(rule.host) + ":" + std::to_string(rule.host_port);
    return spec;
}

std::string forward_option(const forward_rule& rule) {
    return std::string{'-', letter_of(rule.kind), ' '} + forward_text(rule);
}

std::optional<forward_rule> parse_forward_option(std::string_view option) {
    if (option.size() < 4 || option[0] != '-' || option[2] != ' ') return std::nullopt;
    const std::string_view spec = option.substr(3);
    switch (option[1]) {
    case 'L': return parse_forward(forward_kind::local, spec);
    case 'R': return parse_forward(forward_kind::remote, spec);
    case 'D': return parse_forward(forward_kind::dynamic, spec);
    default: return std::nullopt;
    }
}
