#pragma once
// The per-user key that guards stored passwords: 32 random bytes in a file
// that only its owner may read.

#include <array>
#include <optional>
#include <string>

namespace platform {

using secret_key = std::array<unsigned char, 32>;

// Nullopt when there is no such file or it is not a key.
std::optional<secret_key> load_key(const std::string& path);
// As load_key, but makes the key first when the file does not exist yet.
std::optional<secret_key> load_or_create_key(const std::string& path);

} // namespace platform
