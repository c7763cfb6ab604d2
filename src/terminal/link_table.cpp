#include "link_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool uri_byte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b != 0x7F;
}

std::string key_of(std::string_view uri, std::string_view key) {
    std::string k(key);
    k += '\n';
    k += uri;
    return k;
}

} // namespace

std::uint16_t link_table::open(std::string_view uri, std::string_view key) {
    if (uri.empty() || uri.size() > max_uri || !std::all_of(uri.begin(), uri.end(), uri_byte))
        return 0;
    std::string k = key_of(uri, key);
    if (const auto found = by_key_.find(k); found != by_key_.end()) return found->second;
    std::uint16_t id = 0;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
        entries_[id - 1u] = {std::string(uri), k};
    } else if (entries_.size() < max_links) {
        entries_.push_back({std::string(uri), k});
        id = static_cast<std::uint16_t>(entries_.size());
    } else {
        ++refusals_;
        return 0;
    }
    by_key_.emplace(std::move(k), id);
    return id;
}

const std::string& link_table::uri(std::uint16_t id) const {
    static const std::string none;
    return id == 0 || id > entries_.size() ? none : entries_[id - 1u].uri;
}

void link_table::keep_only(const std::vector<bool>& used) {
    collected_ = true;
    refusals_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entry& e = entries_[i];
        const auto id = static_cast<std::uint16_t>(i + 1);
        if (e.key.empty() || (id < used.size() && used[id])) continue;
        by_key_.erase(e.key);
        e = {};
        free_.push_back(id);
    }
}

bool link_table::worth_collecting() {
    return full() && (!collected_ || refusals_ >= 256);
}

bool link_may_open(std::string_view uri) {
    const auto colon = uri.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(uri.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> allowed{"http", "https", "mailto", "file"};
    return std::find(allowed.begin(), allowed.end(), scheme) != allowed.end();
}
