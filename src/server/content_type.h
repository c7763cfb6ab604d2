#pragma once
// The media type a browser is told for a file, by its name's extension:
// the common text, picture, sound, video and archive types, and
// "application/octet-stream" for the rest. Text types name UTF-8.

#include <string_view>

namespace http {

std::string_view content_type(std::string_view file_name);

} // namespace http
