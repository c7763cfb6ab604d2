#include "ssh2.h"

#include "locale_environment.h"
#include "platform/message_target.h"
#include "platform/messages.h"
#include "ssh2_channel_io.h"
#include "ssh2_connect.h"
#include "ssh2_endpoint.h"
#include "ssh2_host_key.h"
#include "ssh2_jump.h"
#include "ssh2_login.h"
#include "ssh_config.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The first line of a command's output. No line feed within the buffer,
// an early end or the time limit give an empty text: the caller then
// starts without a remote folder rather than hanging.
std::string read_first_line(LIBSSH2_CHANNEL* channel, milliseconds limit) {
    std::array<char, 1024> buffer;
    std::size_t filled = 0;
    const auto deadline = steady_clock::now() + limit;
    while (filled < buffer.size() && steady_clock::now() < deadline) {
        char* const begin = buffer.data() + filled;
        const ssize_t count = libssh2_channel_read(channel, begin, buffer.size() - filled);
        if (count <= 0) break; // an end, an error or the session's time limit
        filled += static_cast<std::size_t>(count);
        if (const void* feed = std::memchr(begin, '\n', static_cast<std::size_t>(count)))
            return std::string(static_cast<const char*>(buffer.data()),
                               static_cast<const char*>(feed));
    }
    return {};
}

// The shortest keep-alive interval libssh2 keeps to.
std::uint32_t keep_alive_interval(const ssh2_param& param) {
    return std::max<std::uint32_t>(param.interval, 2);
}

ssh2_channel_handle open_channel(LIBSSH2_SESSION* session) {
    return ssh2_channel_handle(libssh2_channel_open_ex(session, "session", 7, ssh2::channel_window,
                                                       ssh2::channel_packet, nullptr, 0));
}

} // namespace

ssh2::ssh2(protocol_setup setup) : transport(kind_ssh2), setup_(std::move(setup)) {}

ssh2::~ssh2() = default;

std::string ssh2::get_title() const {
    return param_.hostname;
}

void ssh2::get_param(protocol_param& param) const {
    param.ssh2 = param_;
    param.kind = kind_ssh2;
}

void ssh2::set_param(const protocol_param& param) {
    param_ = param.ssh2;
}

int ssh2::do_open() {
    remote_folder_.clear();
    const bool ready = connect() && accept_host_key() && log_in() &&
                       (setup_.view_kind == view_explorer ? open_sftp() : open_shell());
    if (ready && setup_.view_kind != view_explorer)
        forwards_.start(session_.get(), socket_.get(), param_.forwards, param_.hostname);
    if (ready) return 0;
    close();
    return transport_failed;
}

// ~/.ssh/config fills what the record leaves open, as `ssh NAME` would.
bool ssh2::connect() {
    socket_.rearm();
    const ssh_config config = ssh_config::read_users();
    const ssh2_endpoint endpoint = endpoint_of(param_, config);
    address_ = endpoint.address;
    address_port_ = endpoint.port;
    identity_files_ = endpoint.identity_files;
    const bool reached =
        endpoint.jump_host.empty() ? connect_direct() : connect_through(endpoint, config);
    if (!reached) return false;
    context_ = {};
    session_ = make_ssh2_session(&context_);
    if (session_ && libssh2_session_handshake(session_.get(), socket_.get()) == 0) return true;
    end_with(session_end::cause::handshake_failed, param_.hostname, 0, last_error());
    return false;
}

bool ssh2::connect_direct() {
    const tcp_connect_result connected = connect_tcp(socket_, address_, address_port_);
    if (connected.what == tcp_connect_result::status::name_not_found) {
        end_with(session_end::cause::name_not_found, address_);
        return false;
    }
    if (connected.what != tcp_connect_result::status::connected) {
        end_with(session_end::cause::connect_failed, address_, address_port_,
                 std::strerror(connected.error));
        return false;
    }
    return true;
}

// The session's own socket becomes the end of a socket pair whose other
// end the last jump host's channel carries.
bool ssh2::connect_through(const ssh2_endpoint& endpoint, const ssh_config& config) {
    const jump_host_finder find = [this](jump_host_query& query) {
        return ask(WM_SSH2_JUMP_HOST, reinterpret_cast<std::intptr_t>(&query)) != 0;
    };
    jump_route route = plan_jump_route(param_, endpoint, config, find);
    if (!route.loop.empty()) {
        end_with(session_end::cause::jump_loop, route.loop);
        return false;
    }
    for (jump_hop& hop : route.hops) {
        const auto given = jump_logins_.find(route_key(hop.endpoint));
        if (given == jump_logins_.end() || !hop.param.password.empty()) continue;
        if (hop.param.username.empty()) hop.param.username = given->second.first;
        if (hop.param.username == given->second.first) hop.param.password = given->second.second;
    }
    jump_ = std::make_unique<ssh2_jump>(
        socket_.breaker(), [this](ssh2_account& account, unsigned msg, std::intptr_t lparam) {
            return ask_about(account, msg, lparam);
        });
    const int socket = jump_->open(std::move(route.hops), address_, address_port_);
    if (socket < 0) {
        if (jump_->failure()) end_with(jump_->failure());
        return false;
    }
    socket_.reset(socket);
    return true;
}

void ssh2::keep_jump_logins() {
    for (const jump_hop* hop : jump_->hops())
        if (!hop->param.password.empty())
            jump_logins_[route_key(hop->endpoint)] = {hop->param.username, hop->param.password};
}

std::string ssh2::last_error() const {
    char* message = nullptr;
    if (!session_ || libssh2_session_last_error(session_.get(), &message, nullptr, 0) == 0 ||
        !message)
        return {};
    return message;
}

bool ssh2::accept_host_key() {
    switch (verify_host_key(session_.get(), address_, address_port_, [this](std::intptr_t prompt) {
        return ask(WM_SSH2_HOST_KEY, prompt);
    })) {
    case host_key_verdict::accepted: return true;
    case host_key_verdict::declined: return false;
    case host_key_verdict::changed: break;
    }
    end_with(session_end::cause::host_key_changed, param_.hostname);
    return false;
}

bool ssh2::log_in() {
    ssh2_login login(session_.get(), param_, param_.hostname, identity_files_,
                     [this](unsigned msg, std::intptr_t lparam) { return ask(msg, lparam); });
    switch (login.run()) {
    case ssh2_login::result::success: start_keep_alive(); return true;
    case ssh2_login::result::cancelled: return false;
    case ssh2_login::result::refused:
        end_with(session_end::cause::login_refused, param_.hostname);
        return false;
    case ssh2_login::result::connection_lost: break;
    }
    end_with(session_end::cause::connection_lost, param_.hostname, 0, last_error());
    return false;
}

// Requests the server must answer: a session whose server stops answering
// them ends, where one without them would wait for ever.
void ssh2::start_keep_alive() {
    if (param_.keep_alive) libssh2_keepalive_config(session_.get(), 1, keep_alive_interval(param_));
}

bool ssh2::peer_silent() const {
    const auto limit = std::chrono::seconds(keep_alive_interval(param_) * keep_alive_misses);
    return param_.keep_alive && steady_clock::now() - context_.last_received > limit;
}

// The pty starts at 80 by 24; the worker's first set_size sends the real size.
// The locale goes first, as OpenSSH's SendEnv sends it; a server that does
// not accept a variable refuses it, and the shell starts without it.
bool ssh2::open_shell() {
    channel_ = open_channel(session_.get());
    if (!channel_) return false;
    for (const auto& [name, value] : locale_environment(environ))
        libssh2_channel_setenv_ex(channel_.get(), name.data(), static_cast<unsigned>(name.size()),
                                  value.data(), static_cast<unsigned>(value.size()));
    const std::string& type = setup_.terminal_type;
    return libssh2_channel_request_pty_ex(channel_.get(), type.data(),
                                          static_cast<unsigned>(type.size()), nullptr, 0, 80, 24, 0,
                                          0) == 0 &&
           libssh2_channel_process_startup(channel_.get(), "shell", 5, nullptr, 0) == 0;
}

// A server that refuses the "pwd" channel still gets its SFTP session.
bool ssh2::open_sftp() {
    libssh2_session_set_timeout(session_.get(), explorer_timeout_ms);
    if (ssh2_channel_handle pwd = open_channel(session_.get());
        pwd && libssh2_channel_process_startup(pwd.get(), "exec", 4, "pwd\n", 4) == 0)
        remote_folder_ = read_first_line(pwd.get(), milliseconds(explorer_timeout_ms));
    sftp_.reset(libssh2_sftp_init(session_.get()));
    if (sftp_) return true;
    std::cerr << "Unable to init SFTP session\n";
    return false;
}

std::intptr_t ssh2::ask_about(ssh2_account& account, unsigned msg, std::intptr_t lparam) {
    message_target* window = setup_.prompts;
    return window ? window->send(msg, account.as_wparam(), lparam) : 0;
}

// Read without blocking, so typed input is never held up by a quiet
// server. Received data is handed out before an end of file is reported,
// so the last output of a closing shell still shows.
int ssh2::read(std::span<char> buffer) {
    if (!channel_) return transport_failed;
    const ssize_t count =
        read_without_blocking(session_.get(), channel_.get(), buffer.data(), buffer.size());
    if (count > 0) return static_cast<int>(count);
    const bool ended = libssh2_channel_eof(channel_.get());
    if (count == LIBSSH2_ERROR_EAGAIN && !ended) {
        if (!peer_silent()) return 0;
        end_with(session_end::cause::no_reply, param_.hostname);
        return transport_failed;
    }
    if (ended)
        end_with(session_end::cause::closed_by_peer, param_.hostname);
    else
        end_with(session_end::cause::connection_lost, param_.hostname, 0, last_error());
    return transport_failed;
}

int ssh2::write(std::span<const char> bytes) {
    if (!channel_) return transport_failed;
    const ssize_t written = libssh2_channel_write(channel_.get(), bytes.data(), bytes.size());
    if (written >= 0) return static_cast<int>(written);
    end_with(session_end::cause::connection_lost, param_.hostname, 0, last_error());
    return transport_failed;
}

// Called on every pass of the worker. A repeated window change at the same
// size is the keep-alive that servers and firewalls see as traffic, the
// shell sees nothing because the size did not change; libssh2's own
// keep-alive asks for answers, whose absence tells a dead peer.
int ssh2::set_size(std::uint16_t rows, std::uint16_t cols) {
    if (!channel_) return 0;
    // Sent like every other packet, blocking: a keep-alive left half sent
    // would be finished by the next write, and libssh2 would then report
    // that write's bytes (the shell's or a forwarded channel's) as sent.
    if (param_.keep_alive) {
        int next = 0;
        libssh2_keepalive_send(session_.get(), &next);
    }
    const std::time_t now = std::time(nullptr);
    if (rows != last_rows_ || cols != last_cols_) {
        send_size(rows, cols);
    } else if (param_.keep_alive &&
               now - last_size_time_ > static_cast<std::time_t>(param_.interval)) {
        send_size(rows, cols);
    }
    return 0;
}

// Errors are ignored: a dead connection shows at the next read.
void ssh2::send_size(std::uint16_t rows, std::uint16_t cols) {
    libssh2_channel_request_pty_size_ex(channel_.get(), cols, rows, 0, 0);
    last_rows_ = rows;
    last_cols_ = cols;
    last_size_time_ = std::time(nullptr);
}

// Shell output libssh2 took in while serving a forwarded channel is
// waiting already; otherwise the shell, the clients and the server's
// socket are all watched.
bool ssh2::wait_for_traffic(std::chrono::milliseconds limit) {
    if (forwards_.empty()) return false;
    if (channel_ && libssh2_poll_channel_read(channel_.get(), 0)) return true;
    forwards_.wait(limit);
    return true;
}

void ssh2::close() {
    forwards_.stop();
    sftp_.reset();
    channel_.reset();
    session_.reset();
    socket_.reset();
    if (jump_) keep_jump_logins();
    jump_.reset();
    last_rows_ = -1;
    last_cols_ = -1;
}

reconnect_mode ssh2::reconnect_after(const session_end& end) const {
    using enum session_end::cause;
    const bool dropped = end.what == connection_lost || end.what == no_reply;
    return param_.auto_reconnect && dropped ? reconnect_mode::back_off : reconnect_mode::never;
}
