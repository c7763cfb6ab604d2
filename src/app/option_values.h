#pragma once
// Reading the option records' numbers. The document holds unsigned decimal
// text while the fields are ints, so every value is kept within the int
// range besides the record's own limits.

#include <climits>
#include <pugixml.hpp>

namespace option_values {

constexpr int clamp_int(unsigned value, unsigned low = 0, unsigned high = INT_MAX) {
    if (value < low) return static_cast<int>(low);
    if (value > high) return static_cast<int>(high);
    return static_cast<int>(value);
}

// Reads the element `name` of `parent` into `value`, kept within
// [low, high]; a missing element leaves `value` as it is.
void read_clamped(pugi::xml_node parent, const char* name, int& value, unsigned low = 0,
                  unsigned high = INT_MAX);

} // namespace option_values
