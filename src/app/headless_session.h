#pragma once
// A script's session without a window: its own terminal (whose screen
// screen() reads), one connection at a time made by connect, the received
// text mirrored to a stream when asked, and a raw capture in the format
// vantrel-replay plays. vantrel-run and the tests drive scripts with it.

#include "script_session.h"
#include "session/host_record.h"
#include "terminal/file_logger.h"
#include "terminal/terminal_session.h"

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class protocol;
class message_target;

class headless_session final : public script_session, private text_tap {
  public:
    struct options {
        const host_group* catalogue = nullptr; // where connect{host = NAME} looks
        message_target* prompts = nullptr;     // answers the login questions; null declines them
        std::FILE* mirror = nullptr;           // received text is copied here
        std::string capture;                   // the raw capture file; empty for none
        std::function<void(std::string_view)> log;
        int rows = 24;
        int cols = 80;
        std::chrono::seconds connect_timeout{30};
    };

    explicit headless_session(options settings);
    ~headless_session() override;
    headless_session(const headless_session&) = delete;
    headless_session& operator=(const headless_session&) = delete;

    bool send(std::string bytes) override;
    std::string screen() override;
    expect_buffer& received() override { return received_; }
    std::string connect(std::string_view kind, std::string_view text) override;
    void disconnect() override;
    void log(std::string_view line) override;

    // Connects to a host record: empty on success, else why it failed.
    std::string connect(const host_record& host);
    bool connected() const;

  private:
    class state_watch;

    void received_text(std::string_view text) override;

    options options_;
    expect_buffer received_;
    std::unique_ptr<file_logger> logger_; // only with a capture
    bool capture_failed_ = false;
    terminal_session terminal_;
    std::unique_ptr<state_watch> watch_;
    std::unique_ptr<protocol> connection_; // stopped before the terminal it feeds goes
};

// Why a connection failed or ended, in English for a log or a terminal.
std::string describe_end(const session_end& end);
