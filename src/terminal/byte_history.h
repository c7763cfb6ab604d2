#pragma once
// The last bytes a session received, exactly as they came, for the hex
// view: bounded, so a long session keeps only its most recent part, and
// counted from the session's first byte, so offsets stay true when the
// oldest bytes are dropped. The worker appends, the window reads; both
// may do so at once.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t hex_line_bytes = 16;

// One line of the hex view: the offset, up to 16 bytes in hex (a gap after
// the eighth) and the same bytes as text, where anything that is not
// printable ASCII shows as ".":
// "00000010  48 65 6c 6c 6f 0d 0a 00  41 42                    |Hello...AB|".
std::string hex_line(std::uint64_t offset, std::string_view bytes);

class byte_history {
  public:
    // Keeps at least `limit` bytes (rounded up to whole lines) once that
    // many came.
    explicit byte_history(std::size_t limit = 64 * 1024);

    void append(std::string_view bytes);
    // Every byte received so far, also those dropped since.
    std::uint64_t total() const;
    // The kept bytes as hex_line lines, the oldest first, from the line
    // holding byte `from` on (from the oldest kept line once that one was
    // dropped); the last line may be short.
    struct hex_lines {
        std::uint64_t kept = 0;  // the offset of the oldest byte kept
        std::uint64_t first = 0; // the offset of lines[0]'s first byte
        std::uint64_t end = 0;   // total() as it was
        std::vector<std::string> lines;
    };
    hex_lines lines(std::uint64_t from = 0) const;

  private:
    const std::size_t limit_;
    mutable std::mutex lock_;
    std::string kept_;        // starts on a line's first byte
    std::uint64_t first_ = 0; // the offset of kept_'s first byte
};
