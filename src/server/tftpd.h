#pragma once
// The TFTP server (octet mode only): serves one local folder to read
// requests and receives write requests into another, at most 32 transfers
// at a time, each paced by its client: lock-step, or a window of blocks
// when the client asked for one.

#include "net_socket.h"
#include "server.h"
#include "tftp_session.h"
#include "tftpd_param.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class tftpd final : public server {
  public:
    static constexpr std::size_t max_sessions = 32;

    tftpd();
    ~tftpd() override;

    // Binds the configured interface and port and begins serving; false
    // (with the reason in the log) when the port cannot be had.
    bool start(const tftpd_param& settings);
    // Stops the worker, then drops the listening socket and every transfer.
    bool stop() override;

    // The port the server listens on; 0 when it does not.
    std::uint16_t port() const;

  private:
    void run() override;
    void receive_from(std::size_t slot);
    void handle_packet(std::span<const std::uint8_t> packet, const sockaddr_in& from,
                       std::size_t slot);
    void handle_transfer(std::span<const std::uint8_t> packet, std::size_t slot);
    void accept_request(std::span<const std::uint8_t> packet, const sockaddr_in& from);
    int open_file(tftp_session& session, std::span<const std::uint8_t> packet);
    void check_timeouts(std::int64_t now_us);
    void free_session(std::size_t slot);
    void refuse(int code, const sockaddr_in& to);

    net_socket listener_;
    std::uint32_t interface_ = 0;
    std::string download_path_;
    std::string upload_path_;
    bool read_enable_ = true;
    bool write_enable_ = false;
    int timeout_ = 3;
    int max_retry_ = 6;
    bool negotiate_options_ = true;
    std::vector<std::uint8_t> receive_buffer_; // one datagram at a time
    bool table_changed_ = false;
    std::array<std::unique_ptr<tftp_session>, max_sessions> sessions_;
};
