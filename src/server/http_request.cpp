#include "http_request.h"

#include <algorithm>
#include <array>
#include <strings.h>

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
    std::optional<request_path> request = decode(rest.substr(0, space));
    if (!request) return request;
    request->range = header_value(head, "Range").value_or("");
    request->if_modified_since = header_value(head, "If-Modified-Since").value_or("");
    return request;
}

std::optional<std::string_view> header_value(std::string_view head, std::string_view name) {
    // The request line comes first; headers follow it, one a line.
    std::size_t at = head.find("\r\n");
    while (at != std::string_view::npos) {
        at += 2;
        const std::size_t end = std::min(head.find("\r\n", at), head.size());
        const std::string_view line = head.substr(at, end - at);
        at = end < head.size() ? end : std::string_view::npos;
        const std::size_t colon = line.find(':');
        if (colon != name.size() || strncasecmp(line.data(), name.data(), name.size()) != 0)
            continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        return value;
    }
    return std::nullopt;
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
