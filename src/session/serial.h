#pragma once
// A session on a local serial line: the COM port is opened exclusively and
// configured from the host's serial_param, read without waiting and written
// within a time limit that grows with the number of bytes.

#include "platform/serial_port.h"
#include "protocol.h"

class serial final : public protocol {
  public:
    explicit serial(protocol_setup setup) : protocol(kind_serial, std::move(setup)) {}
    // Nothing the worker calls blocks longer than one write's time limit,
    // well under stop's wait, so no interrupt is needed.
    ~serial() override { stop(); }

    std::string get_title() const override;
    int get_param(protocol_param& param) const override;
    int set_param(const protocol_param& param) override;
    int open() override;
    int close() override;
    int execute(std::string&) override { return 0; }
    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes) override;
    int set_size(std::uint16_t, std::uint16_t) override { return 0; }

  private:
    serial_param param_;
    std::string device_; // of the last open
    platform::serial_port port_;
};
