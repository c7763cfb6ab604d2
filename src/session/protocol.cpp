#include "protocol.h"

#include "platform/message_target.h"
#include "platform/messages.h"

#include <chrono>
#include <system_error>

protocol::protocol(protocol_setup setup, const transport_maker& make)
    : view_kind_(setup.view_kind), host_id_(std::move(setup.host_id)),
      terminal_type_(std::move(setup.terminal_type)), prompts_(setup.prompts, stop_),
      transport_(
          make({view_kind_, host_id_, terminal_type_, setup.prompts ? &prompts_ : nullptr})) {}

protocol::~protocol() {
    stop();
}

int protocol::get_param(protocol_param& param) const {
    transport_->get_param(param);
    return 1;
}

int protocol::set_param(const protocol_param& param) {
    transport_->set_param(param);
    return 1;
}

void protocol::set_owner(message_target* window, terminal_session* session) {
    std::lock_guard lock(owner_lock_);
    owner_ = {window, session};
}

int protocol::start() {
    if (active_) return 0;
    if (worker_.joinable()) worker_.join(); // the last run ended by itself
    terminal_session* session;
    {
        std::lock_guard lock(owner_lock_);
        session = owner_.session;
    }
    if (view_kind_ != view_explorer && !session) return 0;
    stop_ = std::stop_source();
    {
        std::lock_guard lock(end_lock_);
        end_ = {};
    }
    active_ = true;
    try {
        worker_ = std::thread(&protocol::run_worker, this, session);
    } catch (const std::system_error&) {
        active_ = false;
        return 0;
    }
    return 1;
}

int protocol::stop() {
    if (!worker_.joinable()) return 0;
    stop_.request_stop();
    if (!wait_for_worker()) transport_->interrupt();
    worker_.join();
    return 1;
}

// Gives the worker about a second to notice the stop.
bool protocol::wait_for_worker() {
    for (int i = 0; i <= 100; ++i) {
        if (!active_) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !active_;
}

int protocol::restart() {
    stop();
    return start();
}

void protocol::release() {
    {
        std::lock_guard lock(owner_lock_);
        owner_ = {};
    }
    stop();
}

session_end protocol::end_reason() const {
    std::lock_guard lock(end_lock_);
    return end_;
}

session_end protocol::last_drop() const {
    std::lock_guard lock(end_lock_);
    return drop_;
}

int protocol::submit_request(int code, std::unique_ptr<request_argument> argument) {
    if (!argument) return 0;
    std::lock_guard lock(request_.lock);
    if (request_.status != request_idle) return 0;
    request_.code = code;
    request_.argument = std::move(argument);
    request_.status = request_pending;
    return 1;
}

int protocol::collect_request() {
    std::lock_guard lock(request_.lock);
    if (request_.status != request_done) return 0;
    request_.status = request_idle;
    request_.argument.reset();
    request_.listing.reset();
    request_.message.clear();
    return 1;
}

void protocol::set_state(int state) {
    state_ = state;
    notify(WM_PROTOCOL_STATE, static_cast<std::uintptr_t>(state));
}

std::intptr_t protocol::send_to_owner(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
    message_target* window;
    {
        std::lock_guard lock(owner_lock_);
        window = owner_.window;
    }
    return window ? window->send(msg, wparam, lparam, stop_.get_token()) : 0;
}

void protocol::notify(unsigned msg, std::uintptr_t wparam) {
    std::lock_guard lock(owner_lock_);
    if (owner_.window) owner_.window->post(msg, wparam, 0);
}
