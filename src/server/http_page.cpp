#include "http_page.h"

#include "platform/time_text.h"

#include <cstdio>

namespace http {

namespace {

constexpr char home_page[] = "https://vantrel.org/";
constexpr char cell[] = "<td style=\"padding-left:20px;padding-right:20px;\">";
constexpr char number_cell[] =
    "<td style=\"padding-left:20px;padding-right:20px;text-align:right;\">";

bool is_unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

std::string html_escape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&#39;"; break;
        default: result += c;
        }
    }
    return result;
}

std::string percent_encode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (is_unreserved(byte)) {
            result += c;
        } else {
            result += '%';
            result += digits[byte >> 4];
            result += digits[byte & 15];
        }
    }
    return result;
}

std::string grouped_size(std::uint64_t size) {
    if (size == 0) return {};
    std::string result = std::to_string(size % 1000);
    for (size /= 1000; size > 0; size /= 1000) {
        while (result.size() % 4 != 3)
            result.insert(result.begin(), '0');
        result = std::to_string(size % 1000) + "," + result;
    }
    return result;
}

std::string listing_page(std::string_view title, std::string_view path,
                         const std::vector<maotai::entry>& entries) {
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<title>";
    page += html_escape(title);
    page += "</title>\n</head>\n<body>\n<h1>Vantrel Http File Server</h1>\n<h3>Current Path: ";
    page += html_escape(path);
    page += "</h3><hr />\n<table>\n";
    for (const maotai::entry& item : entries) {
        // Above the home there is nothing to go to.
        if (path == "/" && item.name == "..") continue;
        std::string link = std::string(path) + item.name;
        if (item.is_dir) link += '/';
        page += "<tr>\n";
        page += cell;
        page += "<a href=\"" + percent_encode(link) + "\">" + html_escape(item.name) + "</a></td>";
        page += cell;
        page += platform::time_text(static_cast<std::time_t>(item.mtime));
        page += "</td>";
        page += number_cell;
        page += grouped_size(item.size);
        page += "</td></tr>\n";
    }
    page += "</table>\n<hr />\n<div style=\"text-align:center;\"><a href=\"";
    page += home_page;
    page += "\">Welcome to Vantrel HomePage</a></div>\n</body>\n</html>\n";
    return page;
}

} // namespace http
