#pragma once
// The core of one terminal tab: screen, parser and the two queues, with the
// owner side of the session worker (OnReceiveData, GetSendData, the screen
// size). The window that shows it is told of changes with WM_TERMINAL_UPDATE,
// posted once and then not again until the window has taken the update: a
// fast stream never queues more than one event, and the worker never waits
// for the window.

#include "file_logger.h"
#include "receive_queue.h"
#include "send_queue.h"
#include "terminal_screen.h"
#include "vt_parser.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class message_target;

// What changed since the window last took an update.
struct terminal_update {
    int total = -1;                // stored lines when their count changed (at least rows), else -1
    bool scroll_to_bottom = false; // every interpreted chunk brings the view to the bottom
    bool reverse_changed = false;  // DECSCNM changed: re-apply the appearance
};

struct screen_size {
    std::uint16_t rows;
    std::uint16_t cols;
};

class terminal_session {
  public:
    // The capture marker written in front of every received chunk.
    static constexpr std::string_view capture_marker = "[--Vantrel Endline--]";

    terminal_session(message_target* window, unsigned code_page);
    ~terminal_session();

    terminal_screen& screen() { return screen_; }
    send_queue& input() { return send_queue_; }
    // A new encoding applies to the bytes that follow; setting the current
    // one keeps a character cut between two chunks.
    void set_code_page(unsigned code_page);

    // Records every received chunk, marker first, into `path` through `logger`.
    bool start_capture(file_logger& logger, const std::string& path);

    // --- the worker's side ---------------------------------------------------
    screen_size size();
    std::size_t GetSendData(std::span<char, 128> buffer,
                            std::chrono::milliseconds wait = send_queue::idle_wait) {
        return send_queue_.GetSendData(buffer, wait);
    }
    // `data` has `headroom` writable bytes in front (the worker reserves them).
    void OnReceiveData(char* data, std::size_t count, std::size_t headroom);

    // --- the window's side ---------------------------------------------------
    void pause_output() { receive_queue_.pause_output(); }
    void resume_output();

    void ProcessData(char* data, std::size_t count, std::size_t headroom);
    // What changed since the last call; the next change posts WM_TERMINAL_UPDATE again.
    terminal_update take_update();
    // Writes the program's own `text` (why the connection failed or ended)
    // on a line of its own, bold red, where the host's output stands; the
    // host's rendition is kept for what follows.
    void show_notice(std::u16string_view text);

  private:
    // Under the screen lock, after the screen changed: records what the
    // window must follow; true when it needs a new WM_TERMINAL_UPDATE.
    bool note_change(int stored_before, int reverse_before);

    message_target* window_;
    terminal_screen screen_;
    send_queue send_queue_;
    receive_queue receive_queue_;
    vt_parser parser_;
    unsigned code_page_; // guarded by the screen lock
    file_logger* logger_ = nullptr;
    file_logger::handle capture_;
    // Both guarded by the screen lock.
    terminal_update pending_;
    bool update_posted_ = false;
};
