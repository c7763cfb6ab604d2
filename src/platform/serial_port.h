#pragma once
// A serial port opened for one session: exclusive, raw, configured from a
// serial_line, read without waiting and written within a time limit.

#include "serial_link.h"
#include "unique_fd.h"

#include <chrono>
#include <span>
#include <string>

namespace platform {

struct serial_line;

// The device of COM port `number`: the link comports/COM<number> in the
// config folder when it exists (users and tests map any device there),
// else /dev/ttyS0-31 for 1-32, /dev/ttyUSB0-31 for 33-64 and /dev/ttyACM0-31
// for 65-96. Empty for numbers outside these ranges.
std::string serial_device(unsigned number);

// The COM number of the device named `name` in /dev ("ttyUSB2" gives 35);
// 0 for names outside the three families.
unsigned com_number_of(const std::string& name);

// DTR and RTS are low after open: nothing raises them unless asked.
class serial_port final : public serial_link {
  public:
    // Fails for a missing device, one that another session or program holds,
    // one that is no terminal line, and settings the driver does not take.
    // `error()` tells why.
    bool open(const std::string& path, const serial_line& line) override;
    void close() override { fd_.reset(); }
    bool is_open() const override { return static_cast<bool>(fd_); }
    const std::string& error() const override { return error_; }

    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes, std::chrono::milliseconds limit) override;

    bool set_line(const serial_line& line) override;
    bool set_modem_lines(bool dtr, bool rts) override;
    bool set_break(bool on) override;

  private:
    // Closes the port: for failures while opening.
    bool fail(const std::string& what, int error);
    // Keeps the port open.
    bool refuse(const std::string& what, int error);
    bool configure(const serial_line& line);

    unique_fd fd_;
    std::string error_;
};

} // namespace platform
