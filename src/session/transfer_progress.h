#pragma once
// A running download or upload as the main frame's progress dialog sees
// it: the dialog opens when the transfer begins and closes when it ends;
// between, the transfer reports its size, file and position, and asks
// before every step whether the user paused or cancelled it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class message_target;

enum class transfer_kind : int { upload = 0, download = 1 };

// What the dialog's action line says; file_failed: a file did not arrive
// whole and was removed.
enum class transfer_action : int { downloading, uploading, file_failed };

// Sent with WM_TRANSFER_PROGRESS; a field left empty leaves the dialog's text as it is.
struct progress_report {
    std::optional<transfer_action> action = {};
    std::optional<std::uint64_t> total_size = {};
    std::optional<std::string> file = {}; // the file being moved, or the one that failed
    int position = 0;                     // 0 unchanged, else 1 to 100
};

// The word WM_TRANSFER_QUERY points to: the dialog sets it while paused,
// and answers non-zero while it is open.
using transfer_paused_flag = std::int32_t;

class transfer_progress {
  public:
    using milliseconds = std::chrono::milliseconds;

    // Opens the dialog. Without a window nobody can pause or cancel, and
    // the transfer simply runs.
    transfer_progress(message_target* frame, transfer_kind kind);
    ~transfer_progress(); // closes the dialog
    transfer_progress(const transfer_progress&) = delete;
    transfer_progress& operator=(const transfer_progress&) = delete;

    // False once the user has cancelled; while paused it sleeps `pause_step`
    // at a time and asks again.
    bool go_on(milliseconds pause_step);
    bool cancelled() const { return cancelled_; }

    void report(const progress_report& report);
    // The size pass found `bytes` more; the running total shows every 300 ms.
    void add_to_total(std::uint64_t bytes);
    std::uint64_t total() const { return total_; }
    // `bytes` more were moved; the position shows once `interval` has
    // passed since it last did. A total of 0 has no position to show.
    void add_done(std::uint64_t bytes, milliseconds interval);

  private:
    bool interval_passed(milliseconds interval);

    message_target* const frame_;
    std::uint64_t total_ = 0;
    std::uint64_t done_ = 0;
    std::chrono::steady_clock::time_point last_report_{};
    bool cancelled_ = false;
};
