#pragma once
// The UTF-8 decoder of received terminal text. It sits on the hot path of
// every session, so it is our own: a word-at-a-time path for ASCII runs and
// a table of lead bytes for the rest.

#include "code_page.h"

#include <cstddef>

namespace platform {

// Decodes `count` bytes into `out` (room for `count` code units). Each
// maximal ill-formed subpart becomes one U+FFFD; characters above U+FFFF
// become surrogate pairs. When `final` is false, an incomplete but so far
// valid sequence at the end (at most 3 bytes) is left unconsumed.
decode_result decode_utf8(const char* in, std::size_t count, char16_t* out, bool final);

} // namespace platform
