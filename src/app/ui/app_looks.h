#pragma once
// The application looks of the View menu: the desktop's own style and
// palette, or Fusion in light, dark or high-contrast colours. The look id is
// what the profile keeps; the terminal's colour schemes are separate.

#include "base/ui/command_ids.h"

namespace app_looks {

constexpr int default_look = ID_VIEW_APPLOOK_SYSTEM;

// The look that stands for `id`: itself for a look of the menu, the nearest
// one for a look of an earlier version, the default for anything else.
int nearest(int id);

// Installs the style and palette of look `id` (after `nearest`) for the
// whole application.
void apply(int id);

// The look kept in the profile value "ApplicationLook" (after `nearest`),
// or the default.
int stored();
void store(int id);

} // namespace app_looks
