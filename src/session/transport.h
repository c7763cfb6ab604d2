#pragma once
// What every connection of a session keeps to (SSH2, Telnet, serial line,
// echo): open it, move bytes both ways, tell it the terminal's size, close
// it. A transport has no thread and no window of its own: the session's
// worker (protocol.h) drives it, and a test may drive it alone, call by
// call.
//
// Results: an operation that can fail returns a count when it succeeded
// (bytes for read and write, 0 for open and set_size) and transport_failed
// when it did not; failure() then tells why, where the transport knows.
// Operations that cannot fail return nothing.

#include "protocol_param.h"
#include "reconnect_plan.h"
#include "session_end.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

class message_target;

enum view_kind : int { view_terminal = 0, view_explorer = 1 };

// What a transport takes from its host record beside the connection block.
struct protocol_setup {
    int view_kind = view_terminal;
    std::string host_id;       // the Uuid of the host record
    std::string terminal_type; // "xterm", "vt100" or "linux"
    // The window that asks the user on the transport's behalf (login, host
    // keys, transfer progress); without one every question is declined, as
    // it must be for transports nobody watches.
    message_target* prompts = nullptr;
};

inline constexpr int transport_failed = -1;

class transport {
  public:
    virtual ~transport() = default;
    transport(const transport&) = delete;
    transport& operator=(const transport&) = delete;

    virtual std::string get_title() const = 0;
    // Writes the transport's record and kind into `param`.
    virtual void get_param(protocol_param& param) const = 0;
    // Loads the transport's record from `param` (the kind stays); the next
    // open uses it.
    virtual void set_param(const protocol_param& param) = 0;

    // Connects, or opens the port or the file. The failure of an earlier
    // run is forgotten first.
    int open();
    // Gives back whatever open took, also after a failed open; the next
    // open starts afresh.
    virtual void close() = 0;
    // Bytes placed into `buffer`, 0 when nothing arrived; never waits for
    // the peer. Failed: the connection is gone.
    virtual int read(std::span<char> buffer) = 0;
    // Bytes accepted. Failed: the connection is gone.
    virtual int write(std::span<const char> bytes) = 0;
    // The terminal's size, given on every pass of the worker: a transport
    // passes a new size on to the peer and may repeat an old one to keep
    // the connection alive. A serial line and an echo have no size.
    virtual int set_size(std::uint16_t rows, std::uint16_t cols) = 0;
    // The one call made from another thread, while open, read or write may
    // be blocked: it shuts down what they wait on (a socket), so they
    // return by themselves. Threads are never killed, because a killed
    // worker would leave locks and handles behind. Nothing to do for a
    // transport that never blocks long.
    virtual void interrupt() {}
    // Whether, and how, a session whose connection ended for `end` connects
    // again by itself; a transport that keeps no such wish never does.
    virtual reconnect_mode reconnect_after(const session_end&) const {
        return reconnect_mode::never;
    }

    // Traffic the connection carries beside the terminal's (SSH2's
    // forwarded ports), given one turn on every pass of the worker; true
    // when anything moved.
    virtual bool pump_side_traffic() { return false; }
    // Waits at most `limit` until either kind of traffic may move; false at
    // once when the transport has no side traffic, and the worker waits
    // for typed input instead.
    virtual bool wait_for_traffic(std::chrono::milliseconds limit) {
        (void)limit;
        return false;
    }

    // Only SSH2 is ever told apart by this kind: kind_ssh2, kind_telnet or
    // kind_serial, which an echo shares.
    int kind() const { return kind_; }
    // Why the connection failed or ended by itself since the last open;
    // empty while all is well, and when the user only declined a question.
    const session_end& failure() const { return failure_; }

  protected:
    explicit transport(int kind) : kind_(kind) {}
    // The first reason of a run is kept, being the nearest to the cause.
    void end_with(session_end::cause what, std::string subject, std::uint16_t port = 0,
                  std::string system = {});
    void end_with(session_end end);

  private:
    // The transport's own part of open.
    virtual int do_open() = 0;

    const int kind_;
    session_end failure_;
};
