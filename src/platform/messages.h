#pragma once
// Numbers of the messages the core sends to windows.

enum : unsigned {
    WM_FOCUS_VIEW = 0x52C,
    WM_SSH2_USERNAME = 0x590,
    WM_SSH2_PASSWORD = 0x591,
    WM_SSH2_AUTH_FAILED = 0x592,
    WM_PROTOCOL_STATE = 0x593,
    WM_TRANSFER_QUERY = 0x594,
    WM_TRANSFER_BEGIN = 0x595,
    WM_TRANSFER_PROGRESS = 0x596,
    WM_TRANSFER_END = 0x597,
    WM_REQUEST_DONE = 0x598,
    WM_SFTP_READY = 0x599,
    WM_SSH2_HOST_KEY = 0x59A,
    WM_SSH2_PASSPHRASE = 0x59B,
    WM_SSH2_KEYBOARD = 0x59C,
    WM_SSH2_KEY_UNPROTECTED = 0x59D,
    // Session worker -> terminal window (posted): a ZMODEM program started
    // on the far side; wparam 0 it sends (we receive), 1 it receives (we send).
    WM_ZMODEM_DETECTED = 0x59E,
    // Session worker -> terminal window (posted): the line transfer ended
    // and the terminal has the line back; wparam the transfer_state.
    WM_LINE_TRANSFER_END = 0x59F,
    // SSH2 worker -> main frame (sent): the SSH2 host of the catalogue that
    // a jump host names; lparam points to a jump_host_query, 1 when found.
    WM_SSH2_JUMP_HOST = 0x5A4,
    // Session worker -> terminal window (posted): the connection dropped and
    // the worker waits to connect again (protocol::last_drop says why);
    // wparam the seconds until the next try, 0 while it waits for a serial
    // device to come back.
    WM_SESSION_WAITING = 0x5A8,
    // Session worker -> terminal window (posted): connected again after a drop.
    WM_SESSION_BACK = 0x5A9,
    WM_TERMINAL_UPDATE = 0x5F4,
};
