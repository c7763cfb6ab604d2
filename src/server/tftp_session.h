#pragma once
// One TFTP transfer: its own socket towards the client, the local file, the
// options it settled on, and where it stands: a download sends a window of
// blocks and waits for the ACK that moves it on, an upload acknowledges
// each block it writes.

#include "net_socket.h"
#include "tftp_options.h"
#include "tftp_packet.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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

    // Takes the settled options; an OACK, when there is one, is then what
    // the transfer sends first.
    void set_options(tftp::transfer_options options);

    // Sends what the transfer is waiting to have answered: the ERROR, the
    // OACK, the ACK of the last block received, or the window of DATA
    // after the last block acknowledged.
    void send_packet(std::int64_t now_us);
    // An upload's DATA: a repeat is acknowledged again, the next block is
    // written and acknowledged; the last one ends the transfer.
    outcome on_data(std::uint16_t number, std::span<const std::uint8_t> data, std::int64_t now_us);
    // A download's ACK: one inside the window moves the transfer on or ends
    // it, a repeat of the last one changes nothing, any other is answered
    // with ERROR 5.
    outcome on_ack(std::uint16_t number, std::int64_t now_us);

    // Seconds without an answer before a resend; 0 for the server's own.
    int timeout_seconds() const { return options_.timeout_seconds; }

    tftpd& server;
    int error = tftp::no_error;
    net_socket socket; // remote: the client's address and port
    bool is_read;
    file_ptr file;
    int retries = 0;            // resends of the current packet, and repeated DATA
    std::int64_t last_send = 0; // microseconds of a monotonic clock

  private:
    void fail(int code, std::int64_t now_us);
    void send(std::span<const std::uint8_t> packet, std::int64_t now_us);
    void send_window(std::int64_t now_us);
    void send_block(std::uint64_t block);

    tftp::transfer_options options_;
    bool oack_pending_ = false;
    // A download counts its blocks from 1 without wrapping; the 16-bit
    // numbers on the wire are their low bits.
    std::uint64_t acked_ = 0;           // blocks the client has acknowledged
    std::uint64_t sent_ = 0;            // the highest block sent
    std::uint64_t file_block_ = 1;      // the block the file position stands at
    std::optional<std::uint64_t> last_; // the final (short) block, once read
    std::uint16_t received_ = 0;        // upload: the last block acknowledged
    std::vector<std::uint8_t> packet_;  // room for one DATA
};
