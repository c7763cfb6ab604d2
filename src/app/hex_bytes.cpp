#include "hex_bytes.h"

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool separator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ':' || c == '\r' || c == '\n';
}

// Appends the bytes of one group; false when it is not hex.
bool add_group(std::string_view group, std::string& bytes) {
    if (group.size() > 2 && group[0] == '0' && (group[1] == 'x' || group[1] == 'X'))
        group.remove_prefix(2);
    if (group.size() == 1) {
        const int value = digit_value(group[0]);
        if (value < 0) return false;
        bytes += static_cast<char>(value);
        return true;
    }
    // Run together, the digits must pair up: "0a1" could mean two things.
    if (group.size() % 2 != 0) return false;
    for (std::size_t at = 0; at < group.size(); at += 2) {
        const int high = digit_value(group[at]);
        const int low = digit_value(group[at + 1]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

} // namespace

std::optional<std::string> parse_hex_bytes(std::string_view text, std::string* bad) {
    std::string bytes;
    std::size_t at = 0;
    while (at < text.size()) {
        if (separator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !separator(text[end]))
            ++end;
        const std::string_view group = text.substr(at, end - at);
        if (!add_group(group, bytes)) {
            if (bad) *bad = group;
            return std::nullopt;
        }
        at = end;
    }
    if (bytes.empty()) {
        if (bad) bad->clear();
        return std::nullopt;
    }
    return bytes;
}
