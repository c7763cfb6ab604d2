#pragma once
// What happens before the main window closes: one question when sessions
// are open, and the open sessions remembered for the next start.

#include "session/host_record.h"

#include <QString>
#include <functional>
#include <vector>

class param_store;

// Shows `text` with `caption` and OK/Cancel; true for OK.
using ask_function = std::function<bool(const QString& text, const QString& caption)>;

// The message box that ask_function stands for in the program.
bool ask_ok_cancel(const QString& text, const QString& caption);
// The same for a question the user answers Yes or No.
bool ask_yes_no(const QString& text, const QString& caption);

// `open_sessions` are copies of the open sessions' host records in tab
// order; when they are not to be reopened, only whether there is one
// matters, so the first is enough. False when the user cancels: nothing has
// changed then. Otherwise the list of last sessions is replaced and a save
// is scheduled.
bool confirm_close(param_store& store, std::vector<host_record> open_sessions,
                   const ask_function& ask);
