#pragma once
// Copies a session's colour scheme, and the plan it names, into the
// session's terminal settings, which is all the painter reads.

#include "ansi_color_param.h"
#include "color_scheme_param.h"
#include "terminal_settings.h"

// Looks the scheme up by `settings.color_scheme`. An unknown scheme shows as
// the first one and an unknown plan as the first plan. With ANSI colours off
// every palette entry is the foreground, so SGR colours change nothing.
void apply_scheme(terminal_settings& settings, const color_scheme_param& schemes,
                  const ansi_color_param& plans);
