// The two thread bodies of a session: a terminal session alternates sending
// typed input and reading received bytes; an explorer session executes one
// file request at a time.

#include "platform/messages.h"
#include "protocol.h"
#include "terminal/receive_queue.h"
#include "terminal/terminal_session.h"

#include <array>
#include <chrono>
#include <vector>

void protocol::run_worker(terminal_session* session) {
    if (view_kind_ == view_explorer)
        explorer_worker();
    else
        terminal_worker(*session);
    close();
    if (stop_requested()) {
        // Whatever the stop broke off is no failure the user needs to hear of.
        std::lock_guard lock(end_lock_);
        end_ = {};
    }
    set_state(state_closed);
    active_ = false; // the last touch of this object
}

void protocol::terminal_worker(terminal_session& session) {
    set_state(state_connecting);
    if (!open()) return;
    set_state(state_connected);
    exchange(session);
}

// Neither side waits long: reads return at once, and the terminal waits up
// to 10 ms for input only while the host is quiet, so output shows within a
// pass and a paste of any length goes out 64 bytes at a time between reads.
// While data keeps arriving nobody waits: a 10 ms pause per 8 KiB read
// would cap any session at well under 1 MB/s.
void protocol::exchange(terminal_session& session) {
    std::array<char, 128> outgoing;
    // Free room in front of the received bytes lets the parser put an
    // unfinished sequence of the last chunk there without copying this one.
    std::vector<char> incoming(receive_queue::headroom + read_size);
    char* const received = incoming.data() + receive_queue::headroom;
    bool receiving = false;
    while (!stop_requested()) {
        const screen_size size = session.size();
        set_size(size.rows, size.cols);
        const auto wait = receiving ? std::chrono::milliseconds(0) : send_queue::idle_wait;
        const std::size_t typed = session.GetSendData(outgoing, wait);
        if (typed > 0 && write({outgoing.data(), typed}) < 1) return;
        const int count = read({received, read_size});
        if (count < 0) return;
        receiving = count > 0;
        if (receiving)
            session.OnReceiveData(received, static_cast<std::size_t>(count),
                                  receive_queue::headroom);
    }
}

void protocol::explorer_worker() {
    set_state(state_connecting);
    if (!open()) return;
    collect_request(); // a result left from an earlier connection is stale
    set_state(state_connected);
    while (!stop_requested()) {
        if (!execute_pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Runs the submitted request outside the slot's lock, so the view stays
// responsive during a long transfer; false when none was pending.
bool protocol::execute_pending() {
    {
        std::lock_guard lock(request_.lock);
        if (request_.status != request_pending) return false;
        request_.status = request_running;
    }
    std::string message;
    const int result = execute(message);
    {
        std::lock_guard lock(request_.lock);
        if (request_.status == request_running) {
            request_.result = result;
            request_.status = request_done;
            request_.message = std::move(message);
        }
    }
    notify(WM_REQUEST_DONE, 0);
    return true;
}
