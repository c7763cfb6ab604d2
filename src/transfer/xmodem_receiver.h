#pragma once
// Receives with XMODEM (one file into a path the user chose; the padding
// of the last block, SUB bytes, is cut off) or YMODEM (a batch into a
// folder; each file's block 0 gives its name and exact size). The
// receiver asks for the first block with 'C' (CRC) or NAK (sum) every few
// seconds until the sender answers; in CRC mode an XMODEM receiver falls
// back to sums after three unanswered 'C's, for old senders.

#include "transfer_engine.h"
#include "transfer_files.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class xmodem_receiver final : public transfer_engine {
  public:
    enum class variant { xmodem_sum, xmodem_crc, ymodem };

    // `target`: the file (XMODEM) or the folder (YMODEM) to receive into.
    xmodem_receiver(std::string target, variant kind);

    void start(transfer_time now) override;
    void receive(std::span<const char> bytes, transfer_time now) override;

    static constexpr auto request_interval = std::chrono::seconds(3);
    static constexpr int start_requests = 20;
    static constexpr auto block_wait = std::chrono::seconds(10);
    static constexpr auto byte_wait = std::chrono::seconds(1); // within one block
    static constexpr int retries = 10;

  private:
    void on_tick(transfer_time now) override;
    void on_finish() override { file_.reset(); }
    void on_byte(unsigned char byte, transfer_time now);
    void on_block(transfer_time now);
    void on_eot(transfer_time now);
    bool on_header(std::span<const char> data);
    void take_data(std::span<const char> data);
    void flush_held(bool last);
    void request(transfer_time now);
    void reject(transfer_time now);
    void ack(transfer_time now);

    const std::string target_;
    const variant kind_;
    bool crc_;
    bool started_ = false; // a first block came
    bool awaiting_header_; // YMODEM: block 0 comes next
    int requests_ = 0;
    int errors_ = 0;
    int cans_ = 0;
    int eots_ = 0;
    std::uint8_t expected_ = 1;
    std::string packet_; // the block being received, from SOH or STX on
    std::size_t packet_size_ = 0;
    transfer_time deadline_{};
    file_handle file_;
    std::optional<std::uint64_t> size_; // announced by YMODEM
    std::uint64_t written_ = 0;
    std::string held_; // XMODEM: the newest block waits, its padding is cut at EOT
};
