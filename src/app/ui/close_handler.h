#pragma once
// What happens before the main window closes: one question when sessions
// are open, and the open sessions remembered for the next start.

#include "base/ui/ask.h"
#include "session/host_record.h"

#include <vector>

class param_store;

// `open_sessions` are copies of the open sessions' host records in tab
// order; when they are not to be reopened, only whether there is one
// matters, so the first is enough. False when the user cancels: nothing has
// changed then. Otherwise the list of last sessions is replaced and a save
// is scheduled.
bool confirm_close(param_store& store, std::vector<host_record> open_sessions,
                   const ask_function& ask);
