#include "language_table.h"

const language_row* find_language(int key) {
    for (const language_row& row : language_table)
        if (row.key == key) return &row;
    return nullptr;
}

const language_row* find_language(std::string_view stored_name) {
    for (const language_row& row : language_table)
        if (row.stored_name == stored_name) return &row;
    return nullptr;
}

std::uint16_t language_id(int key) {
    const language_row* row = find_language(key);
    return (row ? *row : language_table[0]).langid;
}

// A locale id carries the sort order above the language id; the default
// sort order is 0, so the widened language id is the locale id.
std::uint32_t locale_id(int key) {
    return language_id(key);
}
