#pragma once
// Colours as the configuration document writes them: "#" and eight upper-case
// hex digits, a palette as sixteen of those joined by ",". Reading is as
// lenient as the documents we have always accepted, which were read with
// "#%x": blanks, a sign and "0x" may come after the "#", and anything after
// the value is ignored.

#include "color_scheme.h"

#include <optional>
#include <string>
#include <string_view>

std::string format_color(colorref color);
std::string format_palette(const ansi_palette& colors);

// The colour at the start of `text`, or nothing when it does not begin with
// "#" and at least one hex digit. Digits beyond 32 bits keep the low 32 bits.
std::optional<colorref> parse_color(std::string_view text);
// All sixteen colours or nothing: a palette never loads in part.
std::optional<ansi_palette> parse_palette(std::string_view text);
