#include "register_id.h"

#include <charconv>
#include <cstdio>

std::string register_text(const register_id& id) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%u-%u-%u", id.mmd ? "M" : "", unsigned(id.phy),
                  unsigned(id.page), unsigned(id.reg));
    return text;
}

namespace {

// One number of the text and the separator after it, if `last` is false.
bool take_number(std::string_view& text, std::uint8_t& number, bool last) {
    const char* end = text.data() + text.size();
    unsigned value = 0;
    const auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || next == text.data() || value > 255) return false;
    number = static_cast<std::uint8_t>(value);
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    if (last) return text.empty();
    if (text.empty() || text.front() != '-') return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::optional<register_id> parse_register_text(std::string_view text) {
    register_id id;
    if (!text.empty() && text.front() == 'M') {
        id.mmd = 1;
        text.remove_prefix(1);
    }
    if (take_number(text, id.phy, false) && take_number(text, id.page, false) &&
        take_number(text, id.reg, true))
        return id;
    return std::nullopt;
}
