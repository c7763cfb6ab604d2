#pragma once
// A Telnet session. The connection itself is not built yet: open fails, so a
// session made from a Telnet host ends at once in the closed state.

#include "protocol.h"

class telnet final : public protocol {
public:
    explicit telnet(protocol_setup setup) : protocol(kind_telnet, std::move(setup)) {}
    ~telnet() override { stop(); }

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
    telnet_param param_;
};
