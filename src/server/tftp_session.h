#pragma once
// One TFTP transfer: its own socket towards the client, the local file, and
// the lock-step state of the block in flight.

#include "net_socket.h"
#include "tftp_packet.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>

class tftpd;

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

class tftp_session {
  public:
    // What a packet left of the transfer.
    enum class outcome { keep, done };

    tftp_session(tftpd& owner, bool is_read, net_socket socket);

    // Sends what the transfer is waiting to have answered: the ERROR, the
    // ACK of the last block received, or the DATA of `block` (read anew
    // unless it is a resend).
    void send_packet(std::int64_t now_us);
    // An upload's DATA: a repeat is acknowledged again, the next block is
    // written and acknowledged; the last one ends the transfer.
    outcome on_data(std::uint16_t number, std::span<const std::uint8_t> data, std::int64_t now_us);
    // A download's ACK: the right one moves on to the next block or ends
    // the transfer, a wrong one is answered with ERROR 5.
    outcome on_ack(std::uint16_t number, std::int64_t now_us);

    tftpd& server;
    int error = tftp::no_error;
    net_socket socket; // remote: the client's address and port
    bool is_read;
    file_ptr file;
    int retries = 0;            // resends of the current packet, and repeated DATA
    std::uint16_t block;        // download: last block sent; upload: last block acknowledged
    std::size_t count = 0;      // data bytes in the last block sent or received
    std::int64_t last_send = 0; // microseconds of a monotonic clock

  private:
    void fail(int code, std::int64_t now_us);

    std::array<std::uint8_t, tftp::header_size + tftp::block_size> packet_{};
    std::size_t packet_length_ = 0;
};
