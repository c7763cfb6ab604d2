#pragma once
// Receives a ZMODEM batch into a folder. The receiver invites the sender
// with ZRINIT (full duplex, 32-bit CRCs), takes each file's name and size
// from ZFILE, and asks with ZRPOS for the data from where its copy ends:
// 0 for a new file, the length of a partial file of the same name left by
// a transfer that broke off (crash recovery). Damaged data ask again from
// the last good byte. The peer's file names never leave the folder
// (transfer_files.h), and the peer's commands (ZCOMMAND) are never run.

#include "transfer_engine.h"
#include "transfer_files.h"
#include "zmodem_frame.h"

#include <chrono>
#include <string>

class zmodem_receiver final : public transfer_engine {
  public:
    explicit zmodem_receiver(std::string folder);

    void start(transfer_time now) override;
    void receive(std::span<const char> bytes, transfer_time now) override;

    static constexpr auto wait = std::chrono::seconds(10);
    static constexpr int retries = 10;

  private:
    enum class phase { idle, session_info, file_info, data, skipping, closing };

    void on_tick(transfer_time now) override;
    void on_finish() override { file_.reset(); }
    void on_header(const zmodem::header& frame, transfer_time now);
    void on_data(transfer_time now);
    void on_damage(transfer_time now);
    void open_file(transfer_time now);
    void close_file(std::uint64_t position, transfer_time now);
    void send_header(const std::string& header, transfer_time now);
    void ask_from(std::uint64_t position, transfer_time now);
    void invite(transfer_time now);

    const std::string folder_;
    zmodem::reader reader_;
    phase phase_ = phase::idle;
    std::string last_header_; // sent again after silence
    transfer_time deadline_{};
    int attempts_ = 0;
    int errors_ = 0;
    int overs_ = 0; // the "OO" that ends a session
    file_handle file_;
    std::string path_;
    std::string offered_name_; // of the open file, made safe
    std::uint64_t offset_ = 0;
    std::int64_t mtime_ = 0;
};
