// The texts the HTTP server and its back-ends take from the network or the
// user: request heads and their headers (ranges, dates), FTP reply, PASV
// and listing lines, and addresses. None may crash, and what they give back
// keeps its promises: a decoded path begins with "/", a listing entry has a
// name, a part of a file lies inside it, a date written reads back the same.

#include "fuzz_input.h"
#include "server/content_type.h"
#include "server/ftp_text.h"
#include "server/http_date.h"
#include "server/http_page.h"
#include "server/http_range.h"
#include "server/http_request.h"
#include "server/url.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    const unsigned which = input.choose(7);
    const std::string text(input.take(size));
    switch (which) {
    case 0:
        if (const auto request = http::parse_request_head(text)) {
            if (!request->path.starts_with('/')) std::abort();
            http::stays_inside(request->path);
            http::percent_encode(request->path);
        }
        break;
    case 1: maotai::parse_reply_line(text); break;
    case 2: maotai::parse_passive_reply(text); break;
    case 5: {
        const http::byte_range range = http::parse_range(text, static_cast<std::int64_t>(size));
        if (range.kind == http::byte_range::part && (range.first < 0 || range.first > range.last ||
                                                     range.last >= static_cast<std::int64_t>(size)))
            std::abort();
        break;
    }
    case 6:
        if (const auto seconds = http::parse_date(text))
            if (http::parse_date(http::format_date(*seconds)) != seconds) std::abort();
        http::header_value(text, "Range");
        http::content_type(text);
        break;
    case 3:
        if (const auto item = maotai::parse_listing_line(text)) {
            if (item->name.empty() || item->long_entry != text) std::abort();
            http::html_escape(item->name);
        }
        break;
    default:
        if (const auto address = maotai::parse_url(text)) {
            maotai::normalize_path(address->path);
            maotai::split_path(address->path);
        }
        break;
    }
    return 0;
}
