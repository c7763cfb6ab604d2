#pragma once
// Addresses of the file-system back-ends: a plain folder path, "file://...",
// or "ftp://", "tftp://", "sftp://" with host, optional port, path and an
// optional "?username=...&password=..." query; and the path helpers the
// back-ends and the HTTP server share.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maotai {

enum scheme_type : int {
    scheme_file = 0,
    scheme_ftp = 1,
    scheme_tftp = 2,
    scheme_sftp = 3,
    scheme_invalid = 4
};

struct url {
    int scheme = scheme_invalid;
    std::string host;
    bool use_default_port = true; // the back-end puts the scheme's port in when it is made
    std::uint16_t port = 0;
    std::string path;
    std::string username;
    std::string password;
};

// None for an address with an unknown scheme.
std::optional<url> parse_url(std::string_view text);

// Backslashes become "/", runs of "/" collapse, a trailing "/" goes unless
// the path is "/" itself.
std::string normalize_path(std::string_view path);

struct split_result {
    std::string folder; // "." for a name without "/"
    std::string name;
};
// Cuts at the last "/": "/a/b.txt" gives "/a" and "b.txt", "/b.txt" gives "/".
split_result split_path(std::string_view path);

} // namespace maotai
