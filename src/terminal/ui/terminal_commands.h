#pragma once
// The frame's commands that act on the active terminal tab: the edit
// commands with the confirmation the common options ask for, the log, and
// the New command.

#include "base/ui/ask.h"
#include "terminal_shortcuts.h"

#include <functional>

class CLogDlg;
class CQuickConnectDlg;
class session_frame;
class CTerminalView;

// The terminal view of the frame's current tab, if it is one.
CTerminalView* active_terminal(session_frame& frame);

// `ask` puts the confirmations to the user; every argument outlives the frame.
void bind_terminal_commands(session_frame& frame, ask_function ask);

// The log command: stops a running log after asking, else asks where to log
// (`run_dialog` stands in for the dialog's exec, for tests) and starts it.
void toggle_log(session_frame& frame, CTerminalView& view, const ask_function& ask,
                const std::function<bool(CLogDlg&)>& run_dialog = {});

// The New command: a quick-connect dialog, then the session it describes,
// kept in the Host View when the user asked to save it.
void quick_connect(session_frame& frame,
                   const std::function<bool(CQuickConnectDlg&)>& run_dialog = {});

// Shows the keys the terminal view takes next to the commands they run,
// and gives the full-screen command its key when the user switched it on.
void show_view_shortcuts(session_frame& frame, const shortcut_switches& switches);

// Enables the commands that the active tab serves; `clipboard_text` tells
// whether the clipboard holds text to paste.
void refresh_command_states(session_frame& frame, bool clipboard_text);
