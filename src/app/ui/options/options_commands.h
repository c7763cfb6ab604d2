#pragma once
// The frame's options commands: Global Options, and Session Options on the
// active tab. What the dialogs change reaches the open sessions, the tab's
// transport and the catalogue.

#include <functional>

class CBaseView;
class CMainFrame;
class COptionsDlg;
class CSessionOptionsDlg;
class param_store;
struct host_record;

void bind_options_commands(CMainFrame& frame, param_store& store);

// Global Options; after OK every open session takes the new values.
// `run_dialog` stands in for the dialog's exec, for tests.
void global_options(CMainFrame& frame, param_store& store,
                    const std::function<bool(COptionsDlg&)>& run_dialog = {});

// Session Options on `view`. The edited record replaces the tab's, the view
// shows it, a closed transport takes the new connection (a connected one
// keeps its own until it is closed), and the catalogue host of the same
// uuid gets a copy.
void session_options(CMainFrame& frame, param_store& store, CBaseView& view,
                     const std::function<bool(CSessionOptionsDlg&)>& run_dialog = {});

// Every open session takes the configuration's colours and view options.
void refresh_sessions(CMainFrame& frame, const param_store& store);
// Open sessions of `host`'s uuid take its name, connection and terminal
// settings (a connected one keeps its own connection until it is closed);
// each keeps the view it was opened as.
void copy_to_sessions(CMainFrame& frame, const param_store& store, const host_record& host);
