#pragma once
// The core of one terminal tab: screen, parser and the two queues, with the
// owner side of the session worker (OnReceiveData, GetSendData, the screen
// size). The window that shows it is told of changes with WM_TERMINAL_UPDATE,
// posted once and then not again until the window has taken the update: a
// fast stream never queues more than one event, and the worker never waits
// for the window.
//
// The screen is reached only through this class, and every call that reads
// or changes it takes the session's lock itself: the worker interprets
// received bytes under it, and the window copies what it paints
// (snapshot), selects, searches and resizes under it, never holding it.

#include "byte_history.h"
#include "file_logger.h"
#include "line_stamper.h"
#include "mouse_encoder.h"
#include "receive_queue.h"
#include "screen_snapshot.h"
#include "send_queue.h"
#include "terminal_screen.h"
#include "vt_parser.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class message_target;
class text_tap;

// What changed since the window last took an update.
struct terminal_update {
    int total = -1;                // stored lines when their count changed (at least rows), else -1
    bool scroll_to_bottom = false; // every interpreted chunk brings the view to the bottom
    bool reverse_changed = false;  // DECSCNM changed: re-apply the appearance
    bool title_changed = false;    // OSC 0/1/2 or the title stack
    bool colors_changed = false;   // OSC 4, 10, 11, 104, ... or RIS
    std::optional<std::string> clipboard; // an OSC 52 write the session allows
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

    send_queue& input() { return send_queue_; }
    // A new encoding applies to the bytes that follow; setting the current
    // one keeps a character cut between two chunks.
    void set_code_page(unsigned code_page);
    // The caret style (a DECSCUSR number) the session is set to, reported
    // to a host that asks while it has chosen none itself.
    void set_default_cursor_style(int style);

    // Received text goes to `tap` as well, from the next chunk on; null
    // stops it. The tap must outlive the session or be unset first.
    void set_text_tap(text_tap* tap);

    // OSC 52 clipboard writes are taken only while allowed (off by default).
    void set_clipboard_writes(bool allowed);
    // The scheme the colour queries answer from and OSC 4/10/11 change.
    void set_scheme_colors(colorref foreground, colorref background, const ansi_palette& palette);
    color_table colors();
    // The title the host set (empty for none) and the shell's current folder.
    std::string title();
    std::string folder();
    // The target of the link on cell `col` of line number `line`; empty for none.
    std::string link_at(int line, int col);

    // Records every received chunk, marker first, into `path` through `logger`.
    bool start_capture(file_logger& logger, const std::string& path);
    // The same into the Capture folder of the config folder, when the user
    // made one: a file of its own named after `host_name` and the time.
    bool start_host_capture(file_logger& logger, std::string_view host_name);

    // --- the worker's side ---------------------------------------------------
    screen_size size();
    std::size_t GetSendData(std::span<char, 128> buffer,
                            std::chrono::milliseconds wait = send_queue::idle_wait) {
        return send_queue_.GetSendData(buffer, wait);
    }
    // `data` has `headroom` writable bytes in front (the worker reserves them).
    void OnReceiveData(char* data, std::size_t count, std::size_t headroom);
    // Bytes that went out to the host; with local echo on they show on the
    // screen as if the host had sent them back.
    void echo_sent(std::span<const char> bytes);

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

    // Copies up to `count` rows from line number `first_line` (counted from
    // the oldest stored line, clamped to the stored lines), or from the
    // screen's top row for screen_snapshot::screen_top, with the cursor and
    // the modes. `into` keeps its buffers, so passing the same one again
    // allocates nothing for rows that look alike.
    void snapshot(int first_line, int count, screen_snapshot& into);
    // The modes as they are now, for encoding a key.
    terminal_modes modes();
    int stored_lines();
    // True when `rows` x `cols` differs from the screen's size; only then
    // the screen is resized (DECCOLM may keep its columns).
    bool resize(int rows, int cols);
    void set_scrollback(int lines);
    void clear_scrollback();

    // Selects from the anchor cell to the cell (line, col), both included,
    // whichever of them comes first.
    void extend_selection(int anchor_line, int anchor_col, int line, int col);
    // Selects what a double click at (line, col) means; false (and nothing
    // selected) when the cell is off the screen's columns.
    bool select_word(int line, int col, double_click unit);
    void select_all();
    void clear_selection();
    bool has_selection();
    std::optional<std::u16string> selected_text();
    // Finds and selects the next hit from (line, col); see terminal_screen::find_text.
    std::optional<find_result> find(std::u16string_view pattern, bool up, bool whole_word,
                                    bool match_case, int line, int col);

    // Sends pasted text, bracketed when the host asked for it (paste_bytes.h).
    // False when the send queue is full and the paste was dropped.
    bool paste(std::string_view text);
    // Tells the host the window gained or lost the focus, when it asked to hear.
    void report_focus(bool focused);

    // Queues the report of `event` (its row a line number) when the host
    // asked for mouse reports of this kind; false leaves it to the window.
    bool report_mouse(const mouse_event& event);
    // Every line left by a line feed goes to `log` from now on; null stops it.
    void set_log(session_log* log);
    // Lines from the host start with the local time from the next one on
    // (line_stamper.h); off shows them as they come.
    void set_time_stamps(bool on);
    bool time_stamps();
    // Shows what is sent as well as what is received (echo_sent).
    void set_local_echo(bool on) { local_echo_ = on; }
    // The most recent received bytes as they came, for the hex view.
    const byte_history& received_bytes() const { return received_; }

  private:
    // Under the lock, after the screen changed: records what the window
    // must follow; true when it needs a new WM_TERMINAL_UPDATE.
    bool note_change(int stored_before, int reverse_before);

    message_target* window_;
    std::mutex mutex_; // guards screen_, parser_, code_page_, stamper_, pending_ and update_posted_
    terminal_screen screen_;
    send_queue send_queue_;
    receive_queue receive_queue_;
    vt_parser parser_;
    unsigned code_page_;
    file_logger* logger_ = nullptr;
    file_logger::handle capture_;
    std::optional<line_stamper> stamper_;
    std::vector<char> stamped_; // the last chunk with its stamps, headroom first
    terminal_update pending_;
    bool update_posted_ = false;
    std::atomic<bool> local_echo_{false};
    byte_history received_;
};
