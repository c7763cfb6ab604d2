#pragma once
// Bytes typed as hexadecimal, for sending exactly those bytes to a device:
// pairs of hex digits, either run together ("0a1bff") or apart, separated
// by spaces, tabs, commas or colons ("0A 1B ff", "0a:1b:ff", "0A, 1B").
// A lone digit between separators is one byte ("A" is 0x0A); a "0x" in
// front of a group is allowed.

#include <optional>
#include <string>
#include <string_view>

// The bytes, or nothing (and `bad` the first group that is not hex) when
// any of the text is not; empty text gives nothing with `bad` empty.
std::optional<std::string> parse_hex_bytes(std::string_view text, std::string* bad = nullptr);
