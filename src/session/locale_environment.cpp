#include "locale_environment.h"

#include <string_view>

std::vector<std::pair<std::string, std::string>>
locale_environment(const char* const* environment) {
    std::vector<std::pair<std::string, std::string>> found;
    for (; environment && *environment; ++environment) {
        const std::string_view entry = *environment;
        const auto equals = entry.find('=');
        if (equals == entry.npos) continue;
        const std::string_view name = entry.substr(0, equals);
        if (name == "LANG" || name.starts_with("LC_"))
            found.emplace_back(name, entry.substr(equals + 1));
    }
    return found;
}
