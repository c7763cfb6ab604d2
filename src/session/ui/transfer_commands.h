#pragma once
// The Transfer menu: XMODEM, YMODEM and ZMODEM over the line of the active
// terminal tab, each asking what to send or where to receive, then lending
// the line to the transfer while its progress window shows. A ZMODEM
// program started on the far side (`sz` or `rz` typed on a remote shell)
// asks the same questions by itself. Beside them, the switch that puts the
// time in front of every received line of the active terminal tab.

class CBaseView;
class param_store;
class session_frame;

void bind_transfer_commands(session_frame& frame, param_store& store);

// Enables the transfer commands while the active tab is a connected
// terminal, and shows whether its lines are time-stamped.
void refresh_transfer_commands(session_frame& frame);

// Lets a ZMODEM start seen in `view` ask the user; `store` holds the folder
// received files go to first.
void offer_line_transfers(CBaseView& view, param_store& store);
