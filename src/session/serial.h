#pragma once
// A session on a local serial line: the COM port (or a device path) is
// opened exclusively and configured from the host's serial_param, read
// without waiting and written within a time limit that grows with the
// number of bytes. While it is open, the user may change its speed and
// frame and drive its control lines from the window; a device that goes
// away (unplugged, a board that resets its USB) is waited for and opened
// again, by its /dev/serial/by-id name where it has one.

#include "platform/serial_link.h"
#include "transport.h"

#include <functional>
#include <memory>
#include <mutex>

// Nothing here blocks longer than one write's time limit, well under the
// worker's wait at a stop, so no interrupt is needed.
class serial final : public transport {
  public:
    using link_maker = std::function<std::unique_ptr<platform::serial_link>()>;

    serial();
    // `make` supplies the line (a test's double); called once.
    explicit serial(const link_maker& make);

    std::string get_title() const override;
    void get_param(protocol_param& param) const override;
    void set_param(const protocol_param& param) override;
    void close() override;
    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes) override;
    int set_size(std::uint16_t, std::uint16_t) override { return 0; }
    reconnect_mode reconnect_after(const session_end& end) const override;

    // --- the window's side, also while the worker runs --------------------
    // Each returns false when the line is not open or the driver refused;
    // control_error() then tells why. A change is kept for the next open.
    // Speed, data bits, parity, stop bits and flow control of `line`; a
    // line that is not open takes them when it opens.
    bool set_line(const serial_param& line);
    bool set_dtr(bool on);
    bool set_rts(bool on);
    bool set_break(bool on);
    bool dtr() const;
    bool rts() const;
    std::string control_error() const;
    // The device the last open used, or waits for.
    std::string device() const;

  private:
    int do_open() override;
    bool set_modem_line(bool& line, bool on);
    bool apply_modem_lines();

    // Guards everything below against the window's calls; the worker's
    // read and write use the open link without it, being the only thread
    // that opens and closes it.
    mutable std::mutex lock_;
    serial_param param_;
    std::string device_; // of the last open
    bool dtr_ = false;
    bool rts_ = false;
    std::string control_error_;
    const std::unique_ptr<platform::serial_link> link_;
};
