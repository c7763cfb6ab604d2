#pragma once
// Writing the configuration files so that a crash or a full disk never
// leaves the user without one complete copy. Files are owner-only: host
// records in them carry login names and sealed passwords.

#include <optional>
#include <string>
#include <string_view>

namespace config_file {

// The whole content of `path`; nullopt unless it is a regular file that
// could be read. A folder, a pipe or a device in its place is never read.
std::optional<std::string> read(const std::string& path);

// Creates or truncates `path`, makes it owner-only, writes `text` and waits
// until it is on the disk. False when any step fails.
bool write_synced(const std::string& path, std::string_view text);

// Puts `text` in place of `path` in one step: a temporary file beside it is
// written and synced, then renamed over `path`. On failure `path` is as it was.
bool replace_atomically(const std::string& path, std::string_view text);

} // namespace config_file
