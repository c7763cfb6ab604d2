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
    };

    cause what = cause::none;
    std::string subject;
    std::uint16_t port = 0;
    std::string system; // the system's own words, untranslated; may be empty

    explicit operator bool() const { return what != cause::none; }
};
