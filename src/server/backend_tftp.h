#pragma once
// A file on a TFTP server, octet mode, lock-step blocks: it asks for blocks
// that fill an Ethernet frame and takes 512 bytes from a server that grants
// no options. A TFTP server neither reports sizes nor lists folders.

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
    // 1500 bytes of Ethernet payload less the IP, UDP and TFTP headers.
    static constexpr std::size_t asked_block_size = 1468;

    using base::base;

    bool open(bool for_write) override;
    // Ends an upload with its last, short block.
    bool close() override;
    int read(void* buffer, std::size_t size) override;
    int write(const void* data, std::size_t length) override;
    std::int64_t size() override { return -1; }

  private:
    bool send_block(std::span<const std::uint8_t> payload);
    bool send_ack();
    bool take_oack(std::span<const std::uint8_t> packet);

    net_socket socket_;
    bool writing_ = false;
    std::uint16_t block_ = 0;
    std::size_t block_size_ = 512;
    std::array<std::uint8_t, asked_block_size> data_{}; // a block received, or one being filled
    std::size_t length_ = 0;
    std::size_t position_ = 0;
};

} // namespace maotai
