#pragma once
// The frame's commands that act on the active terminal tab: the edit
// commands and the session commands (disconnect, reconnect, clone), each
// with the confirmation the common options ask for.

#include "app/ui/close_handler.h"

#include <functional>

class CLogDlg;
class CQuickConnectDlg;
class CMainFrame;
class CTerminalView;
class param_store;

// The terminal view of the frame's current tab, if it is one.
CTerminalView* active_terminal(CMainFrame& frame);

// `ask` puts the confirmations to the user; every argument outlives the frame.
void bind_terminal_commands(CMainFrame& frame, param_store& store, ask_function ask);

// Gives `view` the close confirmation: none while the frame closes all
// sessions or with CloseConfirm off, else `ask`.
void guard_close(CTerminalView& view, CMainFrame& frame, param_store& store, ask_function ask);

// The log command: stops a running log after asking, else asks where to log
// (`run_dialog` stands in for the dialog's exec, for tests) and starts it.
void toggle_log(CMainFrame& frame, CTerminalView& view, const ask_function& ask,
                const std::function<bool(CLogDlg&)>& run_dialog = {});

// The New command: a quick-connect dialog, then the session it describes,
// kept in the Host View when the user asked to save it.
void quick_connect(CMainFrame& frame, const std::function<bool(CQuickConnectDlg&)>& run_dialog = {});

// Enables the commands that the active tab serves; `clipboard_text` tells
// whether the clipboard holds text to paste.
void refresh_command_states(CMainFrame& frame, bool clipboard_text);
