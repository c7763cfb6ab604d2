#pragma once
// The Serial menu: the control lines of the active serial tab's port. DTR
// and RTS are switches that show the line's level; Pulse DTR flips DTR for
// 100 ms (the reset of many boards that tie DTR to their reset pin);
// Send Break holds the line at space for 250 ms.

class session_frame;

void bind_serial_commands(session_frame& frame);

// Enables the commands while the active tab is a connected serial session
// and shows the levels of its DTR and RTS.
void refresh_serial_commands(session_frame& frame);
