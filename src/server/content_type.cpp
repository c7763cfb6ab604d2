#include "content_type.h"

#include <array>
#include <strings.h>

namespace http {

namespace {

struct known_type {
    std::string_view extension;
    std::string_view type;
};

constexpr std::array<known_type, 33> known{{
    {"htm", "text/html;charset=utf-8"},
    {"html", "text/html;charset=utf-8"},
    {"txt", "text/plain;charset=utf-8"},
    {"log", "text/plain;charset=utf-8"},
    {"md", "text/markdown;charset=utf-8"},
    {"csv", "text/csv;charset=utf-8"},
    {"css", "text/css;charset=utf-8"},
    {"js", "text/javascript;charset=utf-8"},
    {"json", "application/json"},
    {"xml", "application/xml"},
    {"pdf", "application/pdf"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"bmp", "image/bmp"},
    {"webp", "image/webp"},
    {"svg", "image/svg+xml"},
    {"ico", "image/vnd.microsoft.icon"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"flac", "audio/flac"},
    {"mp4", "video/mp4"},
    {"m4v", "video/mp4"},
    {"webm", "video/webm"},
    {"mkv", "video/x-matroska"},
    {"zip", "application/zip"},
    {"gz", "application/gzip"},
    {"tar", "application/x-tar"},
    {"xz", "application/x-xz"},
    {"bz2", "application/x-bzip2"},
    {"7z", "application/x-7z-compressed"},
}};

} // namespace

std::string_view content_type(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    if (dot != std::string_view::npos) {
        const std::string_view extension = file_name.substr(dot + 1);
        for (const known_type& entry : known)
            if (extension.size() == entry.extension.size() &&
                strncasecmp(extension.data(), entry.extension.data(), extension.size()) == 0)
                return entry.type;
    }
    return "application/octet-stream";
}

} // namespace http
