#pragma once
// UTF-16 (the screen model's text) to UTF-8 (all other text in the program).

#include <string>
#include <string_view>

namespace platform {

// Unpaired surrogates become U+FFFD.
std::string to_utf8(std::u16string_view text);

} // namespace platform
