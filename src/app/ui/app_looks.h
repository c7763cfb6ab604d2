#pragma once
// The application looks of the View menu. Each look id stands for a Qt
// style with a palette of its own; the id is what the profile keeps.

#include "base/ui/command_ids.h"

namespace app_looks {

constexpr int default_look = ID_VIEW_APPLOOK_VS_2008;

// Installs the style and palette of look `id` for the whole application. Any
// id outside the table gets the blue style.
void apply(int id);

// The look kept in the profile value "ApplicationLook", or the default.
int stored();
void store(int id);

} // namespace app_looks
