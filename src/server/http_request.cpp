#include "http_request.h"

#include <array>

namespace http {

namespace {

constexpr std::array<std::string_view, 7> methods{"GET",    "POST", "PUT",    "PATCH",
                                                  "DELETE", "HEAD", "OPTIONS"};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The target with every "%hh" turned into its byte. The two characters are
// read as far as they are hexadecimal digits, so "%4z" gives byte 4.
std::optional<request_path> decode(std::string_view target) {
    request_path result;
    result.path.reserve(target.size() + 1);
    if (!target.starts_with('/')) result.path += '/';
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] != '%') {
            result.path += target[i];
            continue;
        }
        if (target.size() - i < 3) return std::nullopt;
        const int high = hex_value(target[i + 1]);
        if (high < 0) {
            result.bad_escape = true;
            result.path += '%';
            continue;
        }
        const int low = hex_value(target[i + 2]);
        result.path += static_cast<char>(low < 0 ? high : high * 16 + low);
        i += 2;
    }
    return result;
}

} // namespace

std::optional<request_path> parse_request_head(std::string_view head) {
    std::string_view rest;
    for (std::string_view method : methods) {
        if (head.size() > method.size() && head.starts_with(method) && head[method.size()] == ' ') {
            rest = head.substr(method.size() + 1);
            break;
        }
    }
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos || space == 0) return std::nullopt;
    return decode(rest.substr(0, space));
}

bool stays_inside(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace http
