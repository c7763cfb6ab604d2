/*
 * Returns pasted text unchanged, or wrapped in the bracket markers with every ESC byte removed.
 */
#include "paste_bytes.h"

#include <algorithm>
#include <iterator>

std::string paste_bytes(std::string_view text, bool bracketed) {
    if (!bracketed) return std::string(text);
    std::string bytes = "\x1b[200~";
    std::copy_if(text.begin(), text.end(), std::back_inserter(bytes),
                 [](char c) { return c != '\x1b'; });
    return bytes + "\x1b[201~";
}
