#pragma once
// One file transfer over a session's byte stream. An engine has no line,
// thread or clock of its own: whoever drives it hands it the bytes that
// arrived (receive), lets it act on time-outs and fill its output (tick),
// and writes what take_output gives to the line. Every call names the
// time, so a test runs an engine against a fake clock.
//
// progress() and request_cancel() may be called from any thread; every
// other call comes from the one thread that drives the engine.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

using transfer_clock = std::chrono::steady_clock;
using transfer_time = transfer_clock::time_point;
using transfer_duration = transfer_clock::duration;

enum class transfer_state { running, done, failed, cancelled };

struct transfer_report {
    std::string file;              // the name of the file on its way
    std::uint64_t bytes = 0;       // of that file so far
    std::uint64_t size = 0;        // of that file; 0 when the peer did not tell
    std::uint64_t total_bytes = 0; // moved over the line in this transfer, all files
    int files = 0;                 // files finished
    transfer_state state = transfer_state::running;
    std::string error; // why it failed
};

class transfer_engine {
  public:
    virtual ~transfer_engine() = default;
    transfer_engine(const transfer_engine&) = delete;
    transfer_engine& operator=(const transfer_engine&) = delete;

    // The first bytes: a receiver's request for the first block, a
    // sender's announcement.
    virtual void start(transfer_time now) = 0;
    virtual void receive(std::span<const char> bytes, transfer_time now) = 0;
    // Time-outs, a cancel asked for, and (for a sender) the next blocks
    // while the output is short.
    void tick(transfer_time now);

    // What to write to the line next; empty when nothing is due.
    std::string take_output();
    bool finished() const { return state() != transfer_state::running; }
    transfer_state state() const;

    transfer_report progress() const;
    // Any thread: the engine cancels at its next tick, telling the peer.
    void request_cancel() { cancel_requested_ = true; }
    // The line is gone under a running transfer: it ends as failed.
    void abandon(std::string why) { fail(std::move(why)); }

  protected:
    transfer_engine() = default;

    virtual void on_tick(transfer_time now) = 0;
    // The transfer ended, well or not: close the files now, so what
    // arrived is on disk whole (a partial file to take up later) while the
    // engine is still kept for its progress.
    virtual void on_finish() = 0;

    // Output below this many bytes asks a sender for more.
    static constexpr std::size_t output_low = 8192;

    void send(std::string_view bytes) { out_.append(bytes); }
    void send_byte(unsigned char byte) { out_.push_back(static_cast<char>(byte)); }
    std::size_t output_size() const { return out_.size(); }
    void drop_output() { out_.clear(); }

    void begin_file(std::string name, std::uint64_t size, std::uint64_t offset = 0);
    void advance(std::uint64_t position); // the file's bytes confirmed so far
    void moved(std::uint64_t count);      // bytes over the line, for the rate
    void end_file();
    void succeed();
    void fail(std::string why);
    // Tells the peer to stop (eight CANs, then backspaces over them, as the
    // protocols ask) and ends as cancelled.
    void cancel();

  private:
    void end(transfer_state state, std::string why);

    std::string out_;
    std::atomic<bool> cancel_requested_{false};
    mutable std::mutex lock_; // guards progress_
    transfer_report progress_;
};
