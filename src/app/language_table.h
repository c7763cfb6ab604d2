#pragma once
// The two user-interface languages: the key kept in memory, the name stored
// in the configuration, the name shown in the language dialog, and the
// Windows language id that names the translation and the locale.

#include <array>
#include <cstdint>
#include <string_view>

struct language_row {
    int key;
    std::string_view stored_name;
    std::string_view display_name;
    std::uint16_t langid;
};

inline constexpr std::array<language_row, 2> language_table{{
    {0, "English", "English", 0x0409},
    {1, "Chinese_Simplified", "简体中文", 0x0804},
}};

// The row of `key`; null for a key that is not in the table.
const language_row* find_language(int key);
// The row whose stored name is exactly `stored_name`; null when none is.
const language_row* find_language(std::string_view stored_name);

// The user-interface language of `key`; an unknown key gives English.
std::uint16_t language_id(int key);
// The same language as a locale id with the default sort order.
std::uint32_t locale_id(int key);
