#pragma once
// An SSH2 session over libssh2: a shell on a pseudo-terminal for a terminal
// view, SFTP for an explorer, whose file requests it serves, directly or
// through jump hosts (ssh2_jump.h). The login prompts and the host-key
// question are sent to the prompts window, which answers on the UI thread
// while the caller of open waits.

#include "file_requests.h"
#include "ssh2_account.h"
#include "ssh2_forward.h"
#include "ssh2_handles.h"
#include "transport.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ssh2_jump;
class ssh_config;
struct ssh2_endpoint;

class ssh2 final : public transport, public file_requests, public ssh2_account {
  public:
    // The receive window and packet size every channel is opened with.
    static constexpr unsigned channel_window = 0x200000;
    static constexpr unsigned channel_packet = 0x8000;
    // How long the explorer waits for each answer of the server, and for "pwd".
    static constexpr long explorer_timeout_ms = 3000;
    // Keep-alive requests unanswered for this many intervals end the session.
    static constexpr int keep_alive_misses = 3;

    // An explorer's view kind opens SFTP, any other a shell on a pty of
    // the setup's terminal type.
    explicit ssh2(protocol_setup setup);
    ~ssh2() override;

    std::string get_title() const override;
    void get_param(protocol_param& param) const override;
    void set_param(const protocol_param& param) override;
    void close() override;
    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes) override;
    int set_size(std::uint16_t rows, std::uint16_t cols) override;
    // A lost connection or a host that stopped answering; a shell that
    // ended (the channel's end of file) is the user's own doing.
    reconnect_mode reconnect_after(const session_end& end) const override;
    void interrupt() override { socket_.shut_down(); }
    bool pump_side_traffic() override { return forwards_.pump(); }
    bool wait_for_traffic(std::chrono::milliseconds limit) override;

    // An explorer's request, carried out with the SFTP session (ssh2_execute.cpp).
    int execute(int code, const request_argument& argument,
                std::unique_ptr<request_listing>& listing, std::string& message) override;
    // The first line "pwd" printed at the last open of an explorer; may be empty.
    const std::string& remote_folder() const override { return remote_folder_; }

    // The prompts' answers, given on the UI thread while open waits in send.
    void set_username(std::string username) override { param_.username = std::move(username); }
    void set_password(std::string password) override { param_.password = std::move(password); }
    const std::string& hostname() const override { return param_.hostname; }
    const std::string& username() const override { return param_.username; }
    // The host record whose login "Save user name" and "Save password" update.
    const std::string& host_id() const override { return setup_.host_id; }

  private:
    int do_open() override;
    bool connect();
    bool connect_direct();
    bool connect_through(const ssh2_endpoint& endpoint, const ssh_config& config);
    void keep_jump_logins();
    // libssh2's words for the last failure of the session; empty without one.
    std::string last_error() const;
    bool accept_host_key();
    bool log_in();
    void start_keep_alive();
    bool peer_silent() const;
    bool open_shell();
    bool open_sftp();
    std::intptr_t ask(unsigned msg, std::intptr_t lparam = 0) {
        return ask_about(*this, msg, lparam);
    }
    std::intptr_t ask_about(ssh2_account& account, unsigned msg, std::intptr_t lparam);
    void send_size(std::uint16_t rows, std::uint16_t cols);

    const protocol_setup setup_;
    ssh2_param param_;
    // Where open connects, with what ~/.ssh/config adds to the record.
    std::string address_;
    std::uint16_t address_port_ = 0;
    std::vector<std::string> identity_files_;
    // Declared first, so the session and channel are freed before it closes.
    shared_socket socket_;
    // The jump hosts the session runs through; freed after the session.
    std::unique_ptr<ssh2_jump> jump_;
    // The user names and passwords given for jump hosts, by address and
    // port, so that a reconnect asks again only after a refusal, as for
    // the session's own host.
    std::map<std::string, std::pair<std::string, std::string>> jump_logins_;
    ssh2_session_context context_; // outlives the session whose callbacks use it
    ssh2_session_handle session_;
    ssh2_channel_handle channel_;
    ssh2_sftp_handle sftp_;
    ssh2_forwards forwards_; // its channels go before the session
    std::string remote_folder_;
    int last_rows_ = -1; // the size last sent, -1 while none was
    int last_cols_ = -1;
    std::time_t last_size_time_ = 0; // the keep-alive clock
};
