#pragma once
// The part of an HTTP request the file server reads: the method must be a
// known one and the target becomes the path, percent-decoded. Headers are
// not read.

#include <optional>
#include <string>
#include <string_view>

namespace http {

struct request_path {
    std::string path;        // decoded, always beginning with "/"
    bool bad_escape = false; // a "%" not followed by a hexadecimal number was kept as it is
};

// The head before the first empty line; none when it is no request.
std::optional<request_path> parse_request_head(std::string_view head);

// Whether the decoded path stays inside the published folder: no ".."
// segment (with "/" or "\" as separators) and no NUL byte.
bool stays_inside(std::string_view path);

} // namespace http
