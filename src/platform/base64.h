#pragma once
// Base64 with the standard alphabet, "=" padding and no line breaks.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string base64_encode(std::string_view bytes);
// Surrounding white space is ignored; anything else that is not Base64 gives nullopt.
std::optional<std::string> base64_decode(std::string_view text);

} // namespace platform
