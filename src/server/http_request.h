#pragma once
// The part of an HTTP request the file server reads: the method must be a
// known one and the target becomes the path, percent-decoded; of the
// headers only the ones that ask for part of a file, or for a file only
// when it changed, are read.

#include <optional>
#include <string>
#include <string_view>

namespace http {

struct request_path {
    std::string path;        // decoded, always beginning with "/"
    bool bad_escape = false; // a "%" not followed by a hexadecimal number was kept as it is
    std::string range;       // the "Range" header's value; empty when none
    std::string if_modified_since;
};

// The value of the first header called `name` (in any case), without the
// blanks around it; nullopt when there is none.
std::optional<std::string_view> header_value(std::string_view head, std::string_view name);

// The head before the first empty line; none when it is no request.
std::optional<request_path> parse_request_head(std::string_view head);

// Whether the decoded path stays inside the published folder: no ".."
// segment (with "/" or "\" as separators) and no NUL byte.
bool stays_inside(std::string_view path);

} // namespace http
