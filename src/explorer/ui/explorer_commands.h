#pragma once
// The main frame's explorer commands (Edit menu and toolbar): each acts on
// the active explorer tab and is enabled as that tab's selection allows.

class CExplorerView;
class session_frame;

// The explorer in the active tab; null when the tab shows something else.
CExplorerView* active_explorer(session_frame& frame);

void bind_explorer_commands(session_frame& frame);
