// The two thread bodies of a session: a terminal session alternates sending
// typed input and reading received bytes; an explorer session executes one
// file request at a time.

#include "protocol.h"

#include "platform/messages.h"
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
    set_state(state_closed);
    active_ = false; // the last touch of this object
}

void protocol::terminal_worker(terminal_session& session) {
    set_state(state_connecting);
    if (!open()) return;
    set_state(state_connected);
    exchange(session);
}

// Neither side waits long: the terminal waits at most 10 ms for input and
// reads return at once, so output shows within a pass and a paste of any
// length goes out 64 bytes at a time between reads.
void protocol::exchange(terminal_session& session) {
    std::array<char, 128> outgoing;
    // Free room in front of the received bytes lets the parser put an
    // unfinished sequence of the last chunk there without copying this one.
    std::vector<char> incoming(receive_queue::headroom + read_size);
    char* const received = incoming.data() + receive_queue::headroom;
    while (running_) {
        const screen_size size = session.size();
        set_size(size.rows, size.cols);
        const std::size_t typed = session.GetSendData(outgoing);
        if (typed > 0 && write({outgoing.data(), typed}) < 1) return;
        const int count = read({received, read_size});
        if (count < 0) return;
        if (count > 0) session.OnReceiveData(received, count, receive_queue::headroom);
    }
}

void protocol::explorer_worker() {
    set_state(state_connecting);
    if (!open()) return;
    collect_request(); // a result left from an earlier connection is stale
    set_state(state_connected);
    while (running_) {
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
