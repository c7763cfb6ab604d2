#pragma once
// The session a script talks to with send, expect, screen, connect and
// disconnect: a tab's terminal in the program, a terminal of its own in a
// headless run. Every call comes from the script's thread; none may wait
// for the user interface thread, which never waits for a script.

#include "expect_buffer.h"

#include <functional>
#include <string>
#include <string_view>

class script_session {
  public:
    virtual ~script_session() = default;

    // Queues `bytes` for the peer as if typed; false when no connection
    // takes them.
    virtual bool send(std::string bytes) = 0;
    // The visible rows, trailing blanks trimmed, each ended by LF.
    virtual std::string screen() = 0;
    // What the session received and the script has not matched yet.
    virtual expect_buffer& received() = 0;
    // Connects to `text` of `kind` (see connect_target.h), first ending any
    // connection; empty on success, else why it failed.
    virtual std::string connect(std::string_view kind, std::string_view text) = 0;
    virtual void disconnect() = 0;
    // A line for the person watching: the tracer, or standard error.
    virtual void log(std::string_view line) = 0;
};

class terminal_session;

// What a script's screen() returns for `session`.
std::string visible_rows(terminal_session& session);
// Queues `bytes` into the session's input, waiting while the queue is full
// for as long as `connected` holds (a few seconds at most); false when it
// never took them.
bool queue_input(terminal_session& session, std::string bytes,
                 const std::function<bool()>& connected);
