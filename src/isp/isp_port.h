#pragma once
// The serial line to the bootloader: 8 data bits, even parity, one stop bit
// at the chosen speed, reads that return at once and writes within 10 ms a
// byte plus 100 ms. The job's run flag travels with it, so that any wait on
// the line ends early once the dialog is gone.

#include "platform/serial_port.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

class isp_port {
  public:
    explicit isp_port(const std::atomic<bool>& running) : running_(running) {}

    enum class open_result { opened, open_failed, init_failed };
    // `device` is a path, as platform::serial_device gives it.
    open_result open(const std::string& device, std::uint32_t baudrate);
    const std::string& error() const { return port_.error(); }

    // Bytes read, 0 when nothing is waiting, -1 when the line is gone.
    int read(std::span<std::uint8_t> buffer);
    // Bytes written, fewer than asked when the time limit passed, -1 on an error.
    int write(std::span<const std::uint8_t> bytes);

    bool stopped() const { return !running_; }

  private:
    platform::serial_port port_;
    const std::atomic<bool>& running_;
};
