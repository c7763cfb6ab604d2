#pragma once
// The locale variables of the program's environment that a remote shell
// should get too, as OpenSSH's "SendEnv LANG LC_*" sends them.

#include <string>
#include <utility>
#include <vector>

// LANG and every LC_* variable of `environment` (a NUL-terminated array of
// "NAME=value" texts, as `environ` is), in its order.
std::vector<std::pair<std::string, std::string>> locale_environment(const char* const* environment);
