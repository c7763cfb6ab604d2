#include "http_range.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <strings.h>

namespace http {

namespace {

// Digits only, and no more than fit.
std::optional<std::int64_t> position(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

byte_range parse_range(std::string_view value, std::int64_t size) {
    constexpr std::string_view unit = "bytes=";
    value = trimmed(value);
    if (value.size() < unit.size() || strncasecmp(value.data(), unit.data(), unit.size()) != 0)
        return {};
    const std::string_view spec = trimmed(value.substr(unit.size()));
    const std::size_t dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return {};
    const std::string_view from = spec.substr(0, dash);
    const std::string_view to = spec.substr(dash + 1);
    if (from.empty()) {
        // The last n bytes.
        const auto count = position(to);
        if (!count) return {};
        if (*count == 0 || size == 0) return {byte_range::unsatisfiable};
        return {byte_range::part, size - std::min(*count, size), size - 1};
    }
    const auto first = position(from);
    const auto last = to.empty() ? std::optional<std::int64_t>(size - 1) : position(to);
    if (!first || !last || (!to.empty() && *last < *first)) return {};
    if (*first >= size) return {byte_range::unsatisfiable};
    return {byte_range::part, *first, std::min(*last, size - 1)};
}

} // namespace http
