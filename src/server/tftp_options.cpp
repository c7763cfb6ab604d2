#include "tftp_options.h"

#include "tftp_packet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace tftp {

namespace {

// A decimal number made of digits only; nullopt for anything else.
std::optional<std::uint64_t> decimal(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void put_text(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

bool option_named(std::string_view option, std::string_view name) {
    return std::ranges::equal(option, name, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::vector<std::pair<std::string_view, std::string_view>>
parse_options(std::span<const std::uint8_t> packet, std::size_t after) {
    std::vector<std::pair<std::string_view, std::string_view>> options;
    if (after > packet.size()) return options;
    std::string_view rest(reinterpret_cast<const char*>(packet.data()) + after,
                          packet.size() - after);
    while (true) {
        const std::size_t name_end = rest.find('\0');
        if (name_end == std::string_view::npos) break;
        const std::size_t value_end = rest.find('\0', name_end + 1);
        if (value_end == std::string_view::npos) break;
        options.emplace_back(rest.substr(0, name_end),
                             rest.substr(name_end + 1, value_end - name_end - 1));
        rest.remove_prefix(value_end + 1);
    }
    return options;
}

transfer_options negotiate(std::span<const std::pair<std::string_view, std::string_view>> asked,
                           bool is_read, std::optional<std::uint64_t> file_size,
                           const option_limits& limits) {
    transfer_options granted;
    std::vector<std::uint8_t> oack(2);
    write16(oack.data(), op_oack);
    bool seen[4] = {};
    auto grant = [&](std::string_view name, std::uint64_t value) {
        put_text(oack, name);
        put_text(oack, std::to_string(value));
    };
    for (const auto& [name, text] : asked) {
        const std::optional<std::uint64_t> value = decimal(text);
        if (!value) continue;
        if (option_named(name, "blksize") && !seen[0] && *value >= 8) {
            seen[0] = true;
            granted.block_size =
                static_cast<std::size_t>(std::min<std::uint64_t>(*value, limits.max_block_size));
            grant("blksize", granted.block_size);
        } else if (option_named(name, "timeout") && !seen[1] && *value >= 1 && *value <= 255) {
            seen[1] = true;
            granted.timeout_seconds = static_cast<int>(*value);
            grant("timeout", *value);
        } else if (option_named(name, "tsize") && !seen[2] &&
                   (!is_read || (file_size && *file_size > 0))) {
            // An empty file's size goes unsaid: some clients (curl) take a
            // size of 0 for a broken answer.
            seen[2] = true;
            grant("tsize", is_read ? *file_size : *value);
        } else if (option_named(name, "windowsize") && is_read && !seen[3] && *value >= 1) {
            seen[3] = true;
            granted.window =
                static_cast<std::uint16_t>(std::min<std::uint64_t>(*value, limits.max_window));
            grant("windowsize", granted.window);
        }
    }
    if (oack.size() > 2) granted.oack = std::move(oack);
    return granted;
}

} // namespace tftp
