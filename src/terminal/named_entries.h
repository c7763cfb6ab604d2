#pragma once
// Plans and schemes are lists keyed by their exact, case-sensitive name;
// a name appears at most once and the list keeps the order entries arrived in.

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

template <class Entry>
const Entry* find_named(const std::vector<Entry>& entries, std::string_view name) {
    auto it = std::ranges::find(entries, name, &Entry::name);
    return it == entries.end() ? nullptr : &*it;
}

// Replaces the entry of the same name, or appends the new one.
template <class Entry> void put_named(std::vector<Entry>& entries, Entry entry) {
    auto it = std::ranges::find(entries, entry.name, &Entry::name);
    if (it == entries.end())
        entries.push_back(std::move(entry));
    else
        *it = std::move(entry);
}

template <class Entry> bool erase_named(std::vector<Entry>& entries, std::string_view name) {
    return std::erase_if(entries, [name](const Entry& e) { return e.name == name; }) > 0;
}
