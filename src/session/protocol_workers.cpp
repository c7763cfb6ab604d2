// The two thread bodies of a session: a terminal session alternates sending
// typed input and reading received bytes; an explorer session hands one
// file request at a time to the transport that serves files.

#include "file_requests.h"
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
    transport_->close();
    {
        // Whatever the stop broke off is no failure the user needs to hear of.
        std::lock_guard lock(end_lock_);
        end_ = stop_requested() ? session_end{} : transport_->failure();
    }
    set_state(state_closed);
    active_ = false; // the last touch of this object
}

// Only a connection that was up and then dropped is made again by itself:
// a first open that fails ends the run as always.
void protocol::terminal_worker(terminal_session& session) {
    set_state(state_connecting);
    if (transport_->open() < 0) return;
    set_state(state_connected);
    do
        exchange(session);
    while (!stop_requested() && connect_again());
}

// A serial device is looked for every device_poll, so the first lines a
// board prints after its reset are read; a host gets a growing pause
// between tries, told to the window before each, so a server that is down
// is not hammered. While it waits, the session counts as connecting.
bool protocol::connect_again() {
    const session_end drop = transport_->failure();
    const reconnect_mode mode = transport_->reconnect_after(drop);
    if (mode == reconnect_mode::never) return false;
    {
        std::lock_guard lock(end_lock_);
        drop_ = drop;
    }
    transport_->close();
    set_state(state_connecting);
    for (unsigned attempt = 0;; ++attempt) {
        std::chrono::milliseconds wait = device_poll;
        if (mode == reconnect_mode::back_off) {
            const std::chrono::seconds delay = reconnect_delay(attempt);
            notify(WM_SESSION_WAITING, static_cast<std::uintptr_t>(delay.count()));
            wait = delay;
        } else if (attempt == 0) {
            notify(WM_SESSION_WAITING, 0);
        }
        if (!pause(wait)) return false;
        if (transport_->open() >= 0) {
            set_state(state_connected);
            notify(WM_SESSION_BACK, 0);
            return true;
        }
        if (!worth_retrying(transport_->failure().what) || stop_requested()) return false;
        transport_->close();
    }
}

bool protocol::pause(std::chrono::milliseconds wait) {
    std::unique_lock lock(pause_lock_);
    const std::stop_token stop = stop_.get_token();
    pause_wake_.wait_for(lock, stop, wait, [] { return false; });
    return !stop.stop_requested();
}

// Neither side waits long: reads return at once, and the terminal waits up
// to 10 ms for input only while the host is quiet, so output shows within a
// pass and a paste of any length goes out 64 bytes at a time between reads.
// While data keeps arriving nobody waits: a 10 ms pause per 8 KiB read
// would cap any session at well under 1 MB/s. A write that took nothing
// ends the session as one that failed; a size the transport could not
// send shows as a failed read or write.
//
// Side traffic (forwarded ports) gets its turn first on every pass. While
// there is some, a quiet pass waits on the sockets rather than on typed
// input, for at most side_wait: a key then waits that long at most.
void protocol::exchange(terminal_session& session) {
    constexpr std::chrono::milliseconds side_wait{5};
    std::array<char, 128> outgoing;
    // Free room in front of the received bytes lets the parser put an
    // unfinished sequence of the last chunk there without copying this one.
    std::vector<char> incoming(receive_queue::headroom + read_size);
    char* const received = incoming.data() + receive_queue::headroom;
    bool receiving = false;
    while (!stop_requested()) {
        const bool side_moved = transport_->pump_side_traffic();
        if (transfer_.busy()) {
            if (!transfer_pass(session, {received, read_size})) break;
            continue;
        }
        const screen_size size = session.size();
        transport_->set_size(size.rows, size.cols);
        auto wait = receiving || side_moved ? std::chrono::milliseconds(0) : send_queue::idle_wait;
        if (wait > std::chrono::milliseconds(0) && transport_->wait_for_traffic(side_wait))
            wait = std::chrono::milliseconds(0);
        const std::size_t typed = session.GetSendData(outgoing, wait);
        if (typed > 0) {
            if (transport_->write({outgoing.data(), typed}) < 1) break;
            session.echo_sent({outgoing.data(), typed});
        }
        // A transfer begun while this pass waited reads the line itself: the
        // peer's first request must not go to the terminal.
        if (transfer_.busy()) continue;
        const int count = transport_->read({received, read_size});
        if (count < 0) break;
        receiving = count > 0;
        if (!receiving) continue;
        const zmodem_start seen = transfer_.watch({received, static_cast<std::size_t>(count)});
        session.OnReceiveData(received, static_cast<std::size_t>(count), receive_queue::headroom);
        if (seen != zmodem_start::none)
            notify(WM_ZMODEM_DETECTED, seen == zmodem_start::send ? 1 : 0);
    }
    if (transfer_.busy()) {
        transfer_.abandon();
        notify(WM_LINE_TRANSFER_END, static_cast<std::uintptr_t>(transfer_.last_state()));
    }
}

// Typed input is dropped while a transfer has the line: keys would only
// damage the transfer's data. XMODEM and YMODEM wait for an answer to
// every block, so right after bytes moved the next pass comes at once;
// a transfer that has been quiet a while waits for input the way the
// terminal does, so it does not spin.
bool protocol::transfer_pass(terminal_session& session, std::span<char> buffer) {
    using namespace std::chrono_literals;
    const line_transfer::pass_result result = transfer_.pass(*transport_, buffer);
    std::array<char, 128> dropped;
    switch (result) {
    case line_transfer::pass_result::line_failed: return false;
    case line_transfer::pass_result::ended:
        notify(WM_LINE_TRANSFER_END, static_cast<std::uintptr_t>(transfer_.last_state()));
        break;
    case line_transfer::pass_result::idle:
        if (transfer_.quiet_for() < 50ms) {
            std::this_thread::sleep_for(100us);
            session.GetSendData(dropped, 0ms);
        } else {
            session.GetSendData(dropped, 5ms);
        }
        break;
    case line_transfer::pass_result::moved: session.GetSendData(dropped, 0ms); break;
    }
    return true;
}

void protocol::explorer_worker() {
    set_state(state_connecting);
    if (transport_->open() < 0) return;
    file_requests* const files = dynamic_cast<file_requests*>(transport_.get());
    if (files) announce_files(*files);
    collect_request(); // a result left from an earlier connection is stale
    set_state(state_connected);
    while (!stop_requested()) {
        if (!execute_pending(files)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Tells the owner where the explorer starts, while the session still
// counts as connecting: its first listing is taken and waits until then.
void protocol::announce_files(const file_requests& files) {
    const std::string title = transport_->get_title();
    send_to_owner(WM_SFTP_READY, reinterpret_cast<std::uintptr_t>(title.c_str()),
                  reinterpret_cast<std::intptr_t>(files.remote_folder().c_str()));
}

// Runs the submitted request outside the slot's lock, so the view stays
// responsive during a long transfer; false when none was pending. The slot
// keeps the argument while the request runs: only collect_request frees
// it, once the result is in.
bool protocol::execute_pending(file_requests* files) {
    int code;
    const request_argument* argument;
    {
        std::lock_guard lock(request_.lock);
        if (request_.status != request_pending) return false;
        request_.status = request_running;
        code = request_.code;
        argument = request_.argument.get();
    }
    std::unique_ptr<request_listing> listing;
    std::string message;
    const int result = files ? files->execute(code, *argument, listing, message) : 0;
    {
        std::lock_guard lock(request_.lock);
        if (request_.status == request_running) {
            request_.result = result;
            request_.status = request_done;
            request_.listing = std::move(listing);
            request_.message = std::move(message);
        }
    }
    notify(WM_REQUEST_DONE, 0);
    return true;
}
