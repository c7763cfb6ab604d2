#pragma once
// The words for why a Tiny Server did not start, in the user's language;
// the system's own reason stays as the system gave it.

#include "server/start_failure.h"

#include <QString>

// Empty for a start that did not fail.
QString start_failure_text(const start_failure& failure);
