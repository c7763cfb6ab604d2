#pragma once
// Why a session's connection failed or ended by itself, as its worker
// learnt it: what the view tells the user in the tab, the status bar and
// the tracer. A session the user stopped ends without a reason.

#include <cstdint>
#include <string>

struct session_end {
    enum class cause : std::uint8_t {
        none,
        name_not_found,   // subject: the host name
        connect_failed,   // subject and port: the peer; system: why (refused, timed out, ...)
        handshake_failed, // subject: the host; the SSH2 handshake did not complete
        host_key_changed, // subject: the host; the connection was refused
        login_refused,    // subject: the host; no login method the server allows succeeded
        open_failed,      // subject: a device or file; system: why
        no_device,        // subject: a COM port whose number names no device
        device_removed,   // subject: the device, gone while the session ran
        closed_by_peer,   // subject: the host, which ended the connection
        connection_lost,  // subject: the host; system: why
        no_reply,         // subject: the host, which stopped answering keep-alive requests
        jump_refused,     // subject and port: where the jump host (hop) was asked to connect;
                          // system: the jump host's reason ("administratively prohibited")
        jump_loop,        // subject: the hosts that lead back to one on the way, "A → B → A"
    };

    cause what = cause::none;
    std::string subject;
    std::uint16_t port = 0;
    std::string system; // the system's own words, untranslated; may be empty
    // The jump host on the way where it failed; empty when the failure was
    // the session's own host's, or the connection had no jump hosts.
    std::string hop;

    explicit operator bool() const { return what != cause::none; }
};
