#include "ftp_text.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace maotai {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view skip_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    return text;
}

// An unsigned decimal at the front of `text` (blanks before it skipped);
// `text` is left after it.
std::optional<std::uint64_t> take_number(std::string_view& text) {
    text = skip_blanks(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// "01-15-21  02:30PM       <DIR>          docs" or
// "01-15-21  09:05AM              1234 a b.txt": the name is all that
// follows the size or "<DIR>" column, spaces included.
std::optional<entry> parse_dos_line(std::string_view line) {
    const std::string text(line);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0;
    char half[3] = {};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d%2s", &month, &day, &year, &hour, &minute, half) !=
        6)
        return std::nullopt;
    // 12:xxAM is just after midnight and 12:xxPM just after noon.
    if (std::strcmp(half, "PM") == 0 && hour < 12) hour += 12;
    if (std::strcmp(half, "AM") == 0 && hour == 12) hour = 0;
    entry item;
    std::string_view rest = line.substr(17);
    const std::size_t dir = rest.find("<DIR>");
    if (dir != std::string_view::npos) {
        item.is_dir = true;
        rest.remove_prefix(dir + 5);
    } else {
        const std::optional<std::uint64_t> size = take_number(rest);
        if (!size) return std::nullopt;
        item.size = *size;
    }
    if (rest.empty() || !is_blank(rest.front())) return std::nullopt;
    item.name = skip_blanks(rest);
    if (item.name.empty()) return std::nullopt;
    std::tm when{};
    when.tm_year = 100 + year;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_isdst = 0;
    item.mtime = std::mktime(&when);
    return item;
}

// "-rw-r--r--   1 user group 1234 Jan 15 14:30 notes.txt": nine fields, the
// ninth (the name) running to the end of the line, spaces included.
std::optional<entry> parse_unix_line(std::string_view line) {
    entry item;
    item.is_dir = !line.empty() && line.front() == 'd';
    std::string_view rest = line;
    for (int field = 1; field <= 8; ++field) {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        if (rest.empty()) return std::nullopt;
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (field == 5) {
            std::string_view size = rest.substr(0, end);
            item.size = take_number(size).value_or(0);
        }
        rest.remove_prefix(end);
    }
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    item.name = rest;
    return item;
}

} // namespace

std::optional<ftp_reply_line> parse_reply_line(std::string_view line) {
    if (line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line.front())))
        return std::nullopt;
    int code = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code);
    if (error != std::errc()) return std::nullopt;
    (void)end;
    return ftp_reply_line{code, line[3] == '-'};
}

std::optional<ftp_passive_address> parse_passive_reply(std::string_view line) {
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    const std::string text(line.substr(open));
    unsigned h[4] = {}, p[2] = {};
    if (std::sscanf(text.c_str(), "(%u,%u,%u,%u,%u,%u)", &h[0], &h[1], &h[2], &h[3], &p[0],
                    &p[1]) != 6)
        return std::nullopt;
    ftp_passive_address result;
    result.address =
        ((h[0] & 0xff) << 24) | ((h[1] & 0xff) << 16) | ((h[2] & 0xff) << 8) | (h[3] & 0xff);
    result.port = static_cast<std::uint16_t>(p[0] * 256 + p[1]);
    return result;
}

std::optional<entry> parse_listing_line(std::string_view line) {
    std::optional<entry> item;
    if (line.size() >= 17 && line[0] >= '0' && line[9] <= '9')
        item = parse_dos_line(line);
    else if (line.size() < 10 || line[0] < '0' || line[9] > '9')
        item = parse_unix_line(line);
    if (item) item->long_entry = line;
    return item;
}

} // namespace maotai
