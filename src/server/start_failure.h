#pragma once
// Why a Tiny Server did not start, as its start learnt it: what the
// settings page tells the user (in the user's language) and the tracer
// logs (in English).

#include <cstdint>
#include <string>

struct start_failure {
    enum class cause : std::uint8_t {
        none,
        port_in_use,         // port; subject: who holds it ("name (pid N)"), may be empty
        permission,          // port; system: the refusal
        helper_missing,      // port; helper: where the helper belongs
        helper_unprivileged, // port; helper: the helper without its capabilities
        no_such_interface,   // subject: the device or address that names no interface
        address_not_local,   // subject: the address, which is on no interface here
        system,              // port; system: the system's own words
    };

    cause what = cause::none;
    std::uint16_t port = 0;
    std::string subject;
    std::string helper;
    std::string system;

    start_failure() = default;
    start_failure(cause what, std::uint16_t port, std::string subject = {})
        : what(what), port(port), subject(std::move(subject)) {}

    explicit operator bool() const { return what != cause::none; }
};

// The command that gives the helper its capabilities, for the user to run as root.
std::string helper_setcap_command(const std::string& helper);

// The failure in English, for the log.
std::string describe(const start_failure& failure);

// The failure a bind of `port` ended with, by its errno; `address` is the
// dotted address asked for. A port in use names its holder when `ss` can
// tell it.
start_failure bind_failure(int error, bool stream, std::uint16_t port, const std::string& address);

// Who listens on `port` ("name (pid N)"), as `ss` tells it; empty when it
// cannot (another user's process, or no ss).
std::string port_holder(bool stream, std::uint16_t port);
