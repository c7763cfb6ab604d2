#pragma once
// A terminal session's line lent to a file transfer. While a transfer
// runs, the worker hands every received byte to its engine and writes what
// the engine gives, and the terminal sees none of it; typed input is
// dropped. Between transfers the worker shows the bytes to the terminal
// and lets this class watch them for a ZMODEM program starting on the far
// side, which holds the line (its bytes dropped, nothing shown) until the
// window begins a transfer or declines one.

#include "transfer/transfer_engine.h"
#include "transfer/zmodem_detector.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>

class transport;

class line_transfer {
  public:
    // --- any thread ------------------------------------------------------------
    // False (and the engine dropped) while another transfer runs.
    bool begin(std::shared_ptr<transfer_engine> engine);
    // Declines a ZMODEM start that holds the line: the peer is told to stop.
    void decline();
    // The engine begun last, for its progress; null before the first.
    std::shared_ptr<transfer_engine> engine() const;
    void set_autostart(bool on) { autostart_ = on; }

    // --- the worker -------------------------------------------------------------
    // True while the line belongs to a transfer, begun or asked for.
    bool busy();
    // Watches bytes bound for the terminal; what a ZMODEM start asks of us,
    // the line then held.
    zmodem_start watch(std::span<const char> bytes);
    enum class pass_result { idle, moved, ended, line_failed };
    // One pass of the worker while busy: writes a part of what is due,
    // reads once. `ended` when the transfer (or the held line) gave the line
    // back; `idle` when nothing moved, so the worker may wait a little.
    pass_result pass(transport& line, std::span<char> buffer);
    // The worker ends: a running transfer has lost its line.
    void abandon();
    // Since the last pass that moved a byte: a stop-and-wait protocol
    // expects its answer within a moment, so the worker polls fast then.
    transfer_clock::duration quiet_for() const { return transfer_clock::now() - last_moved_; }
    // The state the last transfer ended in.
    transfer_state last_state() const { return last_state_; }

    // Written to the line at most this much a pass, so reads come between.
    static constexpr std::size_t write_chunk = 1024;

  private:
    enum class mode { terminal, held, engine };

    mutable std::mutex lock_; // guards mode_, engine_, declined_
    mode mode_ = mode::terminal;
    std::shared_ptr<transfer_engine> engine_;
    bool declined_ = false;
    bool started_ = false; // worker only: engine_ had its start
    std::atomic<bool> autostart_{true};
    std::string pending_; // worker only: output the line has not taken yet
    zmodem_detector detector_;
    transfer_time last_moved_{}; // worker only
    std::atomic<transfer_state> last_state_{transfer_state::done};
};
