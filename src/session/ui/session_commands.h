#pragma once
// The frame's commands that act on the active session tab, a terminal or an
// explorer: Disconnect, Reconnect and the two clones, each with the
// confirmation the common options ask for, and the question before a tab
// closes.

#include "app/ui/close_handler.h"

class CBaseView;
class CMainFrame;
class param_store;

// The view of the frame's current tab, if it shows a session.
CBaseView* active_session(CMainFrame& frame);

// `ask` puts the confirmations to the user; every argument outlives the frame.
void bind_session_commands(CMainFrame& frame, param_store& store, ask_function ask);

// Enables the session commands that the active tab serves.
void refresh_session_commands(CMainFrame& frame);

// Gives `view` the close confirmation: none while the frame closes all
// sessions or with CloseConfirm off, else `ask`.
void guard_close(CBaseView& view, CMainFrame& frame, param_store& store, ask_function ask);
