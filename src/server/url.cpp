#include "url.h"

#include <array>
#include <charconv>
#include <strings.h>

namespace maotai {

namespace {

constexpr std::array<std::string_view, 4> scheme_names{"file", "ftp", "tftp", "sftp"};

// The first known scheme that `text` is a leading part of, in any letter case.
std::optional<int> scheme_of(std::string_view text) {
    for (std::size_t i = 0; i < scheme_names.size(); ++i)
        if (text.size() <= scheme_names[i].size() &&
            strncasecmp(text.data(), scheme_names[i].data(), text.size()) == 0)
            return static_cast<int>(i);
    return std::nullopt;
}

// "username=u&password=p": the first piece without "=" ends the query.
void read_query(std::string_view query, url& result) {
    while (true) {
        const std::size_t end = query.find('&');
        const std::string_view piece = query.substr(0, end);
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) return;
        const std::string_view key = piece.substr(0, equals);
        const std::string_view value = piece.substr(equals + 1);
        if (std::string_view("username").starts_with(key))
            result.username = value;
        else if (std::string_view("password").starts_with(key))
            result.password = value;
        if (end == std::string_view::npos) return;
        query.remove_prefix(end + 1);
    }
}

} // namespace

std::optional<url> parse_url(std::string_view text) {
    url result;
    const std::size_t marker = text.find("://");
    if (marker == std::string_view::npos) {
        result.scheme = scheme_file;
        result.path = text;
        return result;
    }
    const std::optional<int> scheme = scheme_of(text.substr(0, marker));
    if (!scheme) return std::nullopt;
    result.scheme = *scheme;
    std::string_view rest = text.substr(marker + 3);
    if (result.scheme == scheme_file) {
        result.path = rest;
        return result;
    }
    const std::size_t slash = rest.find('/');
    const std::string_view host_part = rest.substr(0, slash);
    const std::size_t colon = host_part.find(':');
    result.host = host_part.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view digits = host_part.substr(colon + 1);
        unsigned port = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (error == std::errc() && end != digits.data()) {
            result.port = static_cast<std::uint16_t>(port);
            result.use_default_port = false;
        }
    }
    if (slash == std::string_view::npos) return result;
    rest.remove_prefix(slash);
    const std::size_t question = rest.find('?');
    result.path = rest.substr(0, question);
    if (question != std::string_view::npos) read_query(rest.substr(question + 1), result);
    return result;
}

std::string normalize_path(std::string_view path) {
    std::string result;
    result.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !result.empty() && result.back() == '/') continue;
        result += c;
    }
    if (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

split_result split_path(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(path)};
    return {slash == 0 ? "/" : std::string(path.substr(0, slash)),
            std::string(path.substr(slash + 1))};
}

} // namespace maotai
