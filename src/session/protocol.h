#pragma once
// A session's worker: for every run a thread opens the session's transport
// (transport.h), then either moves bytes between it and the session's
// terminal or carries out the explorer's file requests, and closes it
// again. Every state change is posted to the owner window as
// WM_PROTOCOL_STATE. The worker owns the thread, the owner window, the
// request slot, the stop of the run and the window that asks the user;
// the transport knows none of them.
//
// Results: an operation returns 1 when it did what was asked and 0 when it
// did not (nothing to start or stop, a request slot that is busy).

#include "line_transfer.h"
#include "platform/message_target.h"
#include "protocol_param.h"
#include "request_slot.h"
#include "session_end.h"
#include "transport.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>

class file_requests;
class terminal_session;

enum protocol_state : int { state_closed = 0, state_connecting = 1, state_connected = 2 };

class protocol final {
  public:
    static constexpr std::size_t read_size = 8192;

    // Makes the transport from the setup as the transport is to see it:
    // its prompts window gives up on a question once the worker is asked
    // to stop. Never null.
    using transport_maker = std::function<std::unique_ptr<transport>(const protocol_setup& setup)>;

    protocol(protocol_setup setup, const transport_maker& make);
    ~protocol(); // stops the worker, which uses the transport
    protocol(const protocol&) = delete;
    protocol& operator=(const protocol&) = delete;

    std::string get_title() const { return transport_->get_title(); }
    // Writes the transport's record and kind into `param`; 1.
    int get_param(protocol_param& param) const;
    // Loads the transport's record from `param` (the kind stays); 1. Only
    // while no worker runs.
    int set_param(const protocol_param& param);
    // Begins a worker unless one runs. A terminal session needs its
    // terminal_session set as owner first.
    int start();
    // Ends the worker: after it returns no worker runs, the transport is
    // closed and the state is 0. A question the worker waits on is
    // abandoned (answered 0), so the caller may be the thread that would
    // answer it. 0 when there was nothing to stop.
    int stop();
    int restart();
    // Detaches the owner (nothing is posted to it any more) and stops.
    void release();

    // `session` is the terminal that a terminal session feeds; null for explorers.
    void set_owner(message_target* window, terminal_session* session = nullptr);

    // The explorer's side: 1 when the slot took the request; 0 (the
    // argument is dropped) while another one is pending or uncollected,
    // and for a request without an argument.
    int submit_request(int code, std::unique_ptr<request_argument> argument);
    // 1 and the slot is idle again when a result was waiting.
    int collect_request();
    // Read code, result, listing and message under its lock after WM_REQUEST_DONE.
    request_slot& request() { return request_; }

    // Why the last run failed or ended by itself; empty while a worker
    // runs and when the user stopped it. Read it after WM_PROTOCOL_STATE 0.
    session_end end_reason() const;
    // Why the connection dropped the last time the worker went on to
    // connect again by itself; read it after WM_SESSION_WAITING.
    session_end last_drop() const;

    int kind() const { return transport_->kind(); }
    int view_kind() const { return view_kind_; }
    const std::string& host_id() const { return host_id_; }
    const std::string& terminal_type() const { return terminal_type_; }
    int state() const { return state_; }

    // File transfers over a terminal session's line (line_transfer.h).
    line_transfer& transfer() { return transfer_; }

    // The transport this worker drives. While a worker runs, another thread
    // may call only what the transport says is safe to call meanwhile.
    transport& get_transport() { return *transport_; }
    const transport& get_transport() const { return *transport_; }

  private:
    struct owner_view {
        message_target* window = nullptr;
        terminal_session* session = nullptr;
    };

    // A window seen from the worker: every send carries the worker's stop token.
    class worker_window final : public message_target {
      public:
        worker_window(message_target* window, const std::stop_source& stop)
            : window(window), stop_(stop) {}
        void post(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) override {
            window->post(msg, wparam, lparam);
        }
        std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                           std::stop_token) override {
            return window->send(msg, wparam, lparam, stop_.get_token());
        }

        message_target* const window;

      private:
        const std::stop_source& stop_;
    };

    void run_worker(terminal_session* session);
    void terminal_worker(terminal_session& session);
    // After a drop the transport wishes to recover from: closes it and opens
    // it again as its reconnect_mode says, until that works (true) or the
    // user stops the session or a try fails for good (false).
    bool connect_again();
    // Sleeps `wait` unless a stop comes first; false when it came.
    bool pause(std::chrono::milliseconds wait);
    void exchange(terminal_session& session);
    // One pass while a transfer has the line; false when the line failed.
    bool transfer_pass(terminal_session& session, std::span<char> buffer);
    void explorer_worker();
    void announce_files(const file_requests& files);
    bool execute_pending(file_requests* files);
    void set_state(int state);
    void notify(unsigned msg, std::uintptr_t wparam);
    // Waits for the owner window's answer; 0 when there is no owner or the
    // worker is asked to stop. The owner lock is not held while waiting:
    // the answer may need the UI thread, which may itself be waiting for
    // that lock in release.
    std::intptr_t send_to_owner(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);
    bool stop_requested() const { return stop_.stop_requested(); }
    bool wait_for_worker();

    const int view_kind_;
    const std::string host_id_;
    const std::string terminal_type_;
    // Made anew for every worker, which loops until a stop is requested;
    // replaced only while no worker runs.
    std::stop_source stop_;
    worker_window prompts_;
    const std::unique_ptr<transport> transport_;
    std::mutex owner_lock_; // held while posting, so release never races a notification
    owner_view owner_;
    std::atomic<int> state_{state_closed};
    std::thread worker_;
    std::atomic<bool> active_{false}; // a worker was begun and has not ended yet
    mutable std::mutex end_lock_;
    session_end end_;  // guarded by end_lock_
    session_end drop_; // guarded by end_lock_
    std::mutex pause_lock_;
    std::condition_variable_any pause_wake_; // woken by nothing but a stop
    request_slot request_;
    line_transfer transfer_;
};
