#include "byte_history.h"

#include <algorithm>
#include <cstdio>

std::string hex_line(std::uint64_t offset, std::string_view bytes) {
    char number[32];
    std::snprintf(number, sizeof number, "%08llx  ", static_cast<unsigned long long>(offset));
    std::string line = number;
    for (std::size_t i = 0; i < hex_line_bytes; ++i) {
        if (i < bytes.size()) {
            std::snprintf(number, sizeof number, "%02x ", static_cast<unsigned char>(bytes[i]));
            line += number;
        } else {
            line += "   ";
        }
        if (i == 7) line += ' ';
    }
    line += " |";
    for (const char c : bytes.substr(0, hex_line_bytes))
        line += c >= 0x20 && c < 0x7f ? c : '.';
    line += '|';
    return line;
}

byte_history::byte_history(std::size_t limit)
    : limit_((limit + hex_line_bytes - 1) / hex_line_bytes * hex_line_bytes) {}

// Whole lines are dropped, so every kept line starts at a multiple of 16.
void byte_history::append(std::string_view bytes) {
    std::lock_guard lock(lock_);
    kept_.append(bytes);
    if (kept_.size() <= limit_ + hex_line_bytes) return;
    const std::size_t excess = kept_.size() - limit_;
    const std::size_t drop = excess / hex_line_bytes * hex_line_bytes;
    kept_.erase(0, drop);
    first_ += drop;
}

std::uint64_t byte_history::total() const {
    std::lock_guard lock(lock_);
    return first_ + kept_.size();
}

byte_history::hex_lines byte_history::lines(std::uint64_t from) const {
    std::lock_guard lock(lock_);
    hex_lines out;
    const std::size_t skip =
        from > first_ ? std::min<std::size_t>((from - first_) / hex_line_bytes * hex_line_bytes,
                                              kept_.size() / hex_line_bytes * hex_line_bytes)
                      : 0;
    out.kept = first_;
    out.first = first_ + skip;
    out.end = first_ + kept_.size();
    const std::string_view all = std::string_view(kept_).substr(skip);
    out.lines.reserve(all.size() / hex_line_bytes + 1);
    for (std::size_t at = 0; at < all.size(); at += hex_line_bytes)
        out.lines.push_back(hex_line(out.first + at, all.substr(at, hex_line_bytes)));
    return out;
}
