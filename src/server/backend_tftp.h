#pragma once
// A file on a TFTP server, octet mode, lock-step blocks of 512 bytes. A
// TFTP server neither reports sizes nor lists folders.

#include "backend.h"
#include "net_socket.h"

#include <array>
#include <cstdint>
#include <span>

namespace maotai {

class tftp final : public base {
  public:
    static constexpr int request_limit_ms = 3000;
    static constexpr int block_limit_ms = 1000;
    static constexpr int tries = 3;

    using base::base;

    bool open(bool for_write) override;
    // After an upload whose last block was full (or that sent none), an
    // empty block tells the server the file is complete.
    bool close() override;
    int read(void* buffer, std::size_t size) override;
    int write(const void* data, std::size_t length) override;
    std::int64_t size() override { return -1; }

  private:
    bool send_block(std::span<const std::uint8_t> payload);
    bool send_ack();

    net_socket socket_;
    bool writing_ = false;
    bool last_block_full_ = true;
    std::uint16_t block_ = 0;
    std::array<std::uint8_t, 512> data_{};
    std::size_t length_ = 0;
    std::size_t position_ = 0;
};

} // namespace maotai
