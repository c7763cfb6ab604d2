#pragma once
// Sends files with XMODEM (one file; 128-byte blocks with a sum or a CRC as
// the receiver asks, or 1024-byte blocks) or YMODEM (a batch: each file
// announced by block 0 with its name, size and time, the batch ended by an
// empty block 0). Every block waits for the receiver's ACK; a NAK or
// silence sends it again, ten times at most.

#include "transfer_engine.h"
#include "transfer_files.h"

#include <chrono>
#include <string>
#include <vector>

class xmodem_sender final : public transfer_engine {
  public:
    enum class variant { xmodem, xmodem_1k, ymodem };

    xmodem_sender(std::vector<std::string> paths, variant kind);

    void start(transfer_time now) override;
    void receive(std::span<const char> bytes, transfer_time now) override;

    static constexpr auto start_wait = std::chrono::seconds(60);
    static constexpr auto ack_wait = std::chrono::seconds(10);
    // The closing frames (EOT, YMODEM's empty block 0) wait this long for
    // an answer. lrzsz answers an EOT only after a second of silence, so a
    // repeat must not come sooner.
    static constexpr auto closing_wait = std::chrono::seconds(2);
    // lrzsz's receivers empty their input right after they answer, so a
    // block sent back at once may be lost before they read it, which costs
    // a repeat seconds later. Every block waits `turnaround` after the
    // answer it follows. The first block and the EOT wait `settle`: a lost
    // EOT would leave the receiver without the end of its file while the
    // silence here looked like success.
    static constexpr auto turnaround = std::chrono::milliseconds(5);
    static constexpr auto settle = std::chrono::milliseconds(50);
    static constexpr int retries = 10;

  private:
    enum class phase { header, data, eot, last_header };

    void on_tick(transfer_time now) override;
    void on_finish() override { source_.file.reset(); }
    void on_byte(unsigned char byte, transfer_time now);
    void on_start_request(bool crc, transfer_time now);
    void on_ack(transfer_time now);
    // The block in flight again: after a NAK once the turnaround passed,
    // after silence at once.
    void resend(transfer_time now, transfer_duration wait);
    bool open_next();
    // Sends `block` once `wait` has passed.
    void send_block(std::string block, transfer_time now, transfer_duration wait = turnaround);
    void transmit(transfer_time now);
    void send_data_block(transfer_time now, transfer_duration wait = turnaround);
    void send_header(transfer_time now, transfer_duration wait = turnaround);

    const std::vector<std::string> paths_;
    const variant kind_;
    std::size_t next_path_ = 0;
    source_file source_;
    phase phase_ = phase::data;
    bool awaiting_start_ = true; // for 'C' or NAK rather than an ACK
    bool crc_ = true;
    std::uint8_t number_ = 1;
    std::uint64_t position_ = 0; // of the first byte of the block in flight
    std::size_t block_data_ = 0; // file bytes in the block in flight
    std::string block_;          // the block in flight, for a repeat
    bool held_ = false;          // block_ waits for the turnaround, until deadline_
    transfer_time deadline_{};
    int attempts_ = 0;
    int cans_ = 0;
};
