#include "headless_session.h"

#include "connect_target.h"
#include "platform/messages.h"
#include "session/create_protocol.h"

// Learns from the worker's WM_PROTOCOL_STATE when a connection is up or
// has ended; connect waits on it.
class headless_session::state_watch final : public message_target {
  public:
    explicit state_watch(expect_buffer& received) : received_(received) {}

    void post(unsigned msg, std::uintptr_t wparam, std::intptr_t) override {
        if (msg != WM_PROTOCOL_STATE) return;
        {
            std::lock_guard lock(mutex_);
            state_ = static_cast<int>(wparam);
        }
        if (wparam == state_closed) received_.end();
        changed_.notify_all();
    }
    std::intptr_t send(unsigned, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return 0;
    }

    void reset() {
        std::lock_guard lock(mutex_);
        state_ = state_connecting;
    }
    // The state once it is no longer "connecting", or connecting after `limit`.
    int wait_settled(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, limit, [this] { return state_ != state_connecting; });
        return state_;
    }
    int state() const {
        std::lock_guard lock(mutex_);
        return state_;
    }

  private:
    expect_buffer& received_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int state_ = state_closed;
};

headless_session::headless_session(options settings)
    : options_(std::move(settings)),
      logger_(options_.capture.empty() ? nullptr : std::make_unique<file_logger>()),
      terminal_(nullptr, 65001), watch_(std::make_unique<state_watch>(received_)) {
    terminal_.resize(options_.rows, options_.cols);
    terminal_.set_text_tap(this);
    if (logger_) capture_failed_ = !terminal_.start_capture(*logger_, options_.capture);
    received_.end(); // nothing to wait for until a connection is made
}

headless_session::~headless_session() {
    disconnect();
    terminal_.set_text_tap(nullptr);
}

void headless_session::received_text(std::string_view text) {
    received_.received_text(text);
    if (options_.mirror) {
        std::fwrite(text.data(), 1, text.size(), options_.mirror);
        std::fflush(options_.mirror);
    }
}

bool headless_session::connected() const {
    return connection_ && watch_->state() == state_connected;
}

bool headless_session::send(std::string bytes) {
    return queue_input(terminal_, std::move(bytes), [this] { return connected(); });
}

std::string headless_session::screen() {
    return visible_rows(terminal_);
}

std::string headless_session::connect(std::string_view kind, std::string_view text) {
    std::string error;
    const std::optional<connect_target> target =
        parse_connect_target(kind, text, options_.catalogue, error);
    if (!target) return error;
    return connect(target->host);
}

std::string headless_session::connect(const host_record& host) {
    disconnect();
    terminal_.set_code_page(static_cast<unsigned>(host.terminal.code_page));
    if (capture_failed_) return "cannot write the capture file " + options_.capture;
    connection_ = create_protocol(host.connection, view_terminal, host.uuid,
                                  host.terminal.console_type, options_.prompts);
    if (!connection_) return "this kind of connection cannot be made";
    received_.restart();
    watch_->reset();
    connection_->set_owner(watch_.get(), &terminal_);
    connection_->start();
    const int state = watch_->wait_settled(options_.connect_timeout);
    if (state == state_connected) return {};
    std::string why = state == state_connecting
                          ? "no connection within " +
                                std::to_string(options_.connect_timeout.count()) + " seconds"
                          : describe_end(connection_->end_reason());
    disconnect();
    return why.empty() ? "the connection was not made" : why;
}

void headless_session::disconnect() {
    if (connection_) {
        connection_->release();
        connection_.reset();
    }
    received_.end();
}

void headless_session::log(std::string_view line) {
    if (options_.log) options_.log(line);
}

namespace {

std::string describe_cause(const session_end& end) {
    using cause = session_end::cause;
    const std::string reason = end.system.empty() ? "" : ": " + end.system;
    switch (end.what) {
    case cause::none: return {};
    case cause::name_not_found: return "host name not found: " + end.subject;
    case cause::connect_failed:
        return "cannot connect to " + end.subject + " port " + std::to_string(end.port) + reason;
    case cause::handshake_failed: return "SSH handshake with " + end.subject + " failed" + reason;
    case cause::host_key_changed:
        return "the host key of " + end.subject + " has changed; the connection was refused";
    case cause::login_refused: return "login refused by " + end.subject;
    case cause::open_failed: return "cannot open " + end.subject + reason;
    case cause::no_device: return "no device for " + end.subject;
    case cause::device_removed: return end.subject + " was removed";
    case cause::closed_by_peer: return end.subject + " closed the connection";
    case cause::connection_lost: return "connection to " + end.subject + " lost" + reason;
    case cause::no_reply: return end.subject + " stopped answering";
    case cause::jump_refused:
        return "the jump host would not connect to " + end.subject + " port " +
               std::to_string(end.port) + reason;
    case cause::jump_loop: return "the jump hosts lead in a loop: " + end.subject;
    }
    return {};
}

} // namespace

std::string describe_end(const session_end& end) {
    std::string text = describe_cause(end);
    return end.hop.empty() || text.empty() ? text : "at jump host " + end.hop + ": " + text;
}
