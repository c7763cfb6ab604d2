#pragma once
// The options a TFTP client may append to its request (block size, transfer
// size, time-out, window size) and what this server grants of them. What is
// granted goes back in an OACK; a client that asks nothing, or is granted
// nothing, gets a plain transfer of 512-byte blocks in lock-step.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tftp {

// The name and value pairs after a request's mode, in the order sent. A
// trailing piece without its zero byte is left out.
std::vector<std::pair<std::string_view, std::string_view>>
parse_options(std::span<const std::uint8_t> packet, std::size_t after);

// Whether an option is called `name`: option names have no case.
bool option_named(std::string_view option, std::string_view name);

struct option_limits {
    std::size_t max_block_size = 65464;
    std::uint16_t max_window = 64;
};

// What a transfer runs with once its options are settled.
struct transfer_options {
    std::size_t block_size = 512;
    std::uint16_t window = 1;
    int timeout_seconds = 0; // 0: the server's own
    // The OACK to send first; empty when nothing was granted.
    std::vector<std::uint8_t> oack;
};

// Grants what `asked` holds within `limits`: blksize 8 or more (larger
// requests get the limit), timeout 1 to 255, tsize (answered with
// `file_size` for a read of a file that is not empty, echoed for a write), and for a read
// windowsize 1 or more (larger requests get the limit; an upload stays in lock-step). Names are
// matched without regard to case; an option asked twice counts once, unknown and malformed ones not
// at all.
transfer_options negotiate(std::span<const std::pair<std::string_view, std::string_view>> asked,
                           bool is_read, std::optional<std::uint64_t> file_size,
                           const option_limits& limits = {});

} // namespace tftp
