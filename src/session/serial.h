#pragma once
// A session on a local serial line. The port itself is not opened yet: open
// fails, so a session made from a serial host ends at once in the closed state.

#include "protocol.h"

class serial final : public protocol {
public:
    explicit serial(protocol_setup setup) : protocol(kind_serial, std::move(setup)) {}
    ~serial() override { stop(); }

    std::string get_title() const override;
    int get_param(protocol_param& param) const override;
    int set_param(const protocol_param& param) override;
    int open() override { return 0; }
    int close() override { return 1; }
    int execute(std::string&) override { return 0; }
    int read(std::span<char>) override { return -1; }
    int write(std::span<const char>) override { return -1; }
    int set_size(std::uint16_t, std::uint16_t) override { return 0; }

private:
    serial_param param_;
};
