#pragma once
// The words for why a session's connection failed or ended, in the user's
// language; the system's own reason stays as the system gave it.

#include "session/session_end.h"

#include <QString>

// Empty for a session that ended without a reason (the user stopped it).
QString session_end_text(const session_end& end);
