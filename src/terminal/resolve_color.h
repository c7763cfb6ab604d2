#pragma once
// Turns a cell's colour into the pixel colour to paint: the 16 palette
// entries come from the session's plan, the rest of the 256 colours are the
// usual 6x6x6 cube and grey ramp, direct colours are taken as they are.

#include "color_scheme.h"
#include "terminal_cell.h"

#include <optional>

// Nothing for the default colour (the painter takes the scheme's foreground
// or background, which depends on where the colour is used) and for a kind
// no cell is ever given.
std::optional<colorref> resolve_color(color_spec spec, const ansi_palette& palette);
