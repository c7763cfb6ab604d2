#pragma once
// What a serial session needs of its line: open, read, write and close it,
// change its settings while it is open, and drive its control lines (DTR,
// RTS, BREAK). serial_port is the real one; tests put a double in its
// place to see what the session asks of the driver.

#include <chrono>
#include <span>
#include <string>

namespace platform {

struct serial_line;

class serial_link {
  public:
    virtual ~serial_link() = default;

    virtual bool open(const std::string& path, const serial_line& line) = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    // Why the last call that returned false failed.
    virtual const std::string& error() const = 0;

    // Bytes read, 0 when nothing is waiting, -1 when the line is gone.
    virtual int read(std::span<char> buffer) = 0;
    // Bytes written before `limit` passed (0 when none), -1 on an error.
    virtual int write(std::span<const char> bytes, std::chrono::milliseconds limit) = 0;

    // Applies new settings to the open line; false (the old ones stay)
    // when the driver refuses them.
    virtual bool set_line(const serial_line& line) = 0;
    // Raises or lowers DTR and RTS; false when the line has no modem
    // signals (a pty).
    virtual bool set_modem_lines(bool dtr, bool rts) = 0;
    // Starts or ends a BREAK (the line held at space).
    virtual bool set_break(bool on) = 0;
};

} // namespace platform
