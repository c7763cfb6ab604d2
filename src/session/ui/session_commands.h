#pragma once
// The frame's commands that act on the active session tab, a terminal or an
// explorer: Disconnect, Reconnect and the two clones, each with the
// confirmation the common options ask for, and the question before a tab
// closes.

#include "base/ui/ask.h"

class CBaseView;
class session_frame;
class param_store;

// The view of the frame's current tab, if it shows a session.
CBaseView* active_session(session_frame& frame);

// `ask` puts the confirmations to the user; every argument outlives the frame.
void bind_session_commands(session_frame& frame, param_store& store, ask_function ask);

// Enables the session commands that the active tab serves.
void refresh_session_commands(session_frame& frame);

// Gives `view` the close confirmation: none while the frame closes all
// sessions or with CloseConfirm off, else `ask`.
void guard_close(CBaseView& view, session_frame& frame, param_store& store, ask_function ask);
