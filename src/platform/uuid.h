#pragma once
// Identities of host records.

#include <string>

namespace platform {

// A new random GUID as 32 upper-case hexadecimal digits without separators;
// empty when the system has no random bytes to give.
std::string make_uuid();

} // namespace platform
