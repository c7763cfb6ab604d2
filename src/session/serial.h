#pragma once
// A session on a local serial line: the COM port is opened exclusively and
// configured from the host's serial_param, read without waiting and written
// within a time limit that grows with the number of bytes.

#include "platform/serial_port.h"
#include "transport.h"

// Nothing here blocks longer than one write's time limit, well under the
// worker's wait at a stop, so no interrupt is needed.
class serial final : public transport {
  public:
    serial() : transport(kind_serial) {}

    std::string get_title() const override;
    void get_param(protocol_param& param) const override;
    void set_param(const protocol_param& param) override;
    void close() override;
    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes) override;
    int set_size(std::uint16_t, std::uint16_t) override { return 0; }

  private:
    int do_open() override;

    serial_param param_;
    std::string device_; // of the last open
    platform::serial_port port_;
};
