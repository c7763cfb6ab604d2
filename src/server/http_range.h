#pragma once
// The one byte range a request may ask of a file ("Range: bytes=..."): the
// part to send, or the word that none of the file is in it. Anything this
// server does not serve as a part (other units, several ranges, text that
// does not read) asks for the whole file.

#include <cstdint>
#include <string_view>

namespace http {

struct byte_range {
    enum kind_type { whole, part, unsatisfiable };
    kind_type kind = whole;
    std::int64_t first = 0; // for a part: the first and last byte, inclusive
    std::int64_t last = 0;
};

// The range `value` asks of a file of `size` bytes.
byte_range parse_range(std::string_view value, std::int64_t size);

} // namespace http
