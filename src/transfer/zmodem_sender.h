#pragma once
// Sends files with ZMODEM. The sender wakes a receiver with "rz\r" and
// ZRQINIT, offers each file with ZFILE, and streams its data from wherever
// the receiver's ZRPOS asks: the start, the end of a partial copy the
// receiver keeps (crash recovery), or the last good byte after damage. A
// receiver with a small buffer gets a ZCRCW and an acknowledgement after
// each buffer's worth.

#include "transfer_engine.h"
#include "transfer_files.h"
#include "zmodem_frame.h"

#include <chrono>
#include <string>
#include <vector>

class zmodem_sender final : public transfer_engine {
  public:
    explicit zmodem_sender(std::vector<std::string> paths);

    void start(transfer_time now) override;
    void receive(std::span<const char> bytes, transfer_time now) override;

    static constexpr auto wait = std::chrono::seconds(10);
    static constexpr int retries = 10;
    static constexpr std::size_t block = 1024;

  private:
    enum class phase { init, offered, streaming, awaiting_ack, ended_file, finishing };

    void on_tick(transfer_time now) override;
    void on_finish() override { source_.file.reset(); }
    void on_header(const zmodem::header& frame, transfer_time now);
    void offer_next(transfer_time now);
    void stream_from(std::uint64_t position, transfer_time now);
    void fill(transfer_time now);
    void send_header(std::string header, transfer_time now);
    void send_file_crc(transfer_time now);

    const std::vector<std::string> paths_;
    std::size_t next_path_ = 0;
    zmodem::reader reader_;
    phase phase_ = phase::init;
    bool crc32_ = false;
    zmodem::escaping escape_;
    std::size_t receiver_buffer_ = 0; // 0: the receiver takes a stream
    source_file source_;
    std::uint64_t position_ = 0; // of the next byte to send
    std::uint64_t unacknowledged_ = 0;
    std::string last_header_; // with its data, sent again after silence
    transfer_time deadline_{};
    int attempts_ = 0;
    int repositions_ = 0;
};
