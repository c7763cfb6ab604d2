#pragma once
// A session's connection. A worker thread opens it, then either moves bytes
// between it and the session's terminal or executes the explorer's file
// requests, and closes it again; every state change is posted to the owner
// window as WM_PROTOCOL_STATE.

#include "platform/message_target.h"
#include "protocol_param.h"
#include "request_slot.h"
#include "session_end.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>

class terminal_session;

enum view_kind : int { view_terminal = 0, view_explorer = 1 };

enum protocol_state : int { state_closed = 0, state_connecting = 1, state_connected = 2 };

// What a transport takes from its host record beside the connection block.
struct protocol_setup {
    int view_kind = view_terminal;
    std::string host_id;       // the Uuid of the host record
    std::string terminal_type; // "xterm", "vt100" or "linux"
    // The window that asks the user on the worker's behalf (login, host
    // keys); without one every question is declined, as it must be for
    // transports nobody watches.
    message_target* prompts = nullptr;
};

// Concrete transports call stop() in their own destructors: the worker calls
// their operations, so it has to end while their members still exist.
class protocol {
  public:
    static constexpr std::size_t read_size = 8192;

    virtual ~protocol() = default;
    protocol(const protocol&) = delete;
    protocol& operator=(const protocol&) = delete;

    virtual std::string get_title() const = 0;
    // Writes the transport's record and kind into `param`; 1.
    virtual int get_param(protocol_param& param) const = 0;
    // Loads the transport's record from `param` (the kind stays); 1.
    virtual int set_param(const protocol_param& param) = 0;
    // Begins a worker unless one runs: 1 when it did, else 0. A terminal
    // session needs its terminal_session set as owner first.
    virtual int start();
    // Ends the worker: after it returns no worker runs, the transport is
    // closed and the state is 0. 0 when there was nothing to stop. A
    // question the worker waits on is abandoned (answered 0), so the caller
    // may be the thread that would answer it.
    virtual int stop();
    virtual int restart();
    // Detaches the owner (nothing is posted to it any more) and stops.
    virtual void release();

    // The worker's side: 1 success, 0 failure.
    virtual int open() = 0;
    virtual int close() = 0;
    // Runs the pending request; `message` receives the error text. Returns the result.
    virtual int execute(std::string& message) = 0;
    // Bytes placed, 0 when nothing arrived, negative when the connection is gone.
    virtual int read(std::span<char> buffer) = 0;
    // Bytes accepted; below 1 ends the session.
    virtual int write(std::span<const char> bytes) = 0;
    virtual int set_size(std::uint16_t rows, std::uint16_t cols) = 0;
    // Called by stop when the worker has not noticed within about a second
    // that it should end. Transports shut down whatever the worker may be
    // blocked on (a socket, a port) so it ends by itself; threads are never
    // killed, because a killed worker would leave locks and handles behind.
    virtual void interrupt() {}

    // `session` is the terminal that a terminal session feeds; null for explorers.
    void set_owner(message_target* window, terminal_session* session = nullptr);

    // The explorer's side: 0 when the slot took the request, -1 (the
    // argument is dropped) while another one is pending or uncollected.
    int submit_request(int code, std::unique_ptr<request_argument> argument);
    // 1 and the slot is idle again when a result was waiting, else 0.
    int collect_request();
    // Read code, result, listing and message under its lock after WM_REQUEST_DONE.
    request_slot& request() { return request_; }

    // Why the last run failed or ended by itself; empty while a worker
    // runs and when the user stopped it. Read it after WM_PROTOCOL_STATE 0.
    session_end end_reason() const;

    int kind() const { return kind_; }
    int view_kind() const { return view_kind_; }
    const std::string& host_id() const { return host_id_; }
    const std::string& terminal_type() const { return terminal_type_; }
    int state() const { return state_; }

  protected:
    protocol(int kind, protocol_setup setup);
    // The window that asks the user for the worker; its sends give up with
    // 0 once the worker is asked to stop. Null without one.
    message_target* prompts() { return prompts_.window ? &prompts_ : nullptr; }
    // Waits for the owner window's answer; 0 when there is no owner or the
    // worker is asked to stop. The owner lock is not held while waiting:
    // the answer may need the UI thread, which may itself be waiting for
    // that lock in release.
    std::intptr_t send_to_owner(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);
    bool stop_requested() const { return stop_.stop_requested(); }
    // The worker's side: the first reason of a run is kept, being the
    // nearest to the cause.
    void end_with(session_end::cause what, std::string subject, std::uint16_t port = 0,
                  std::string system = {});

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
    void exchange(terminal_session& session);
    void explorer_worker();
    bool execute_pending();
    void set_state(int state);
    void notify(unsigned msg, std::uintptr_t wparam);
    bool wait_for_worker();

    const int kind_;
    const int view_kind_;
    const std::string host_id_;
    const std::string terminal_type_;
    // Made anew for every worker, which loops until a stop is requested;
    // replaced only while no worker runs.
    std::stop_source stop_;
    worker_window prompts_;
    std::mutex owner_lock_; // held while posting, so release never races a notification
    owner_view owner_;
    std::atomic<int> state_{state_closed};
    std::thread worker_;
    std::atomic<bool> active_{false}; // a worker was begun and has not ended yet
    mutable std::mutex end_lock_;
    session_end end_; // guarded by end_lock_
    request_slot request_;
};
