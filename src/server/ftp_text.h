#pragma once
// The texts an FTP server sends: reply lines on the control connection,
// the address of a PASV reply, and the lines of a LIST in either of the two
// usual formats (MS-DOS and UNIX "ls -l").

#include "backend.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace maotai {

struct ftp_reply_line {
    int code = 0;
    bool continuation = false; // "220-..." of a multi-line reply
};
// None for a line that does not begin with a number or is shorter than 4.
std::optional<ftp_reply_line> parse_reply_line(std::string_view line);

struct ftp_passive_address {
    std::uint32_t address = 0; // host byte order
    std::uint16_t port = 0;
};
// The "(h1,h2,h3,h4,p1,p2)" of a 227 reply.
std::optional<ftp_passive_address> parse_passive_reply(std::string_view line);

// One LIST line (without CR LF); none for lines such as "total 12".
std::optional<entry> parse_listing_line(std::string_view line);

} // namespace maotai
