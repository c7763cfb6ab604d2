#include "apply_scheme.h"

void apply_scheme(terminal_settings& settings, const color_scheme_param& schemes,
                  const ansi_color_param& plans) {
    const color_scheme& scheme = schemes.find_scheme(settings.color_scheme);
    settings.foreground = scheme.foreground;
    settings.background = scheme.background;
    settings.ansi_colors = scheme.ansi_color_mode;
    settings.bold_as_bright = scheme.bold_as_bright;
    if (scheme.ansi_color_mode)
        settings.palette = plans.find_plan(scheme.plan_name).colors;
    else
        settings.palette.fill(scheme.foreground);
}
