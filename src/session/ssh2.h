#pragma once
// An SSH2 session. The connection itself is not built yet: open fails, so a
// session made from an SSH2 host ends at once in the closed state.

#include "protocol.h"

class ssh2 final : public protocol {
public:
    explicit ssh2(protocol_setup setup) : protocol(kind_ssh2, std::move(setup)) {}
    ~ssh2() override { stop(); }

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
    ssh2_param param_;
};
