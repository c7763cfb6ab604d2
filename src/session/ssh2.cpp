#include "ssh2.h"

#include "platform/message_target.h"
#include "platform/messages.h"
#include "ssh2_connect.h"
#include "ssh2_host_key.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>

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

ssh2_channel_handle open_channel(LIBSSH2_SESSION* session) {
    return ssh2_channel_handle(libssh2_channel_open_ex(session, "session", 7, ssh2::channel_window,
                                                       ssh2::channel_packet, nullptr, 0));
}

} // namespace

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
    if (ready) return 0;
    close();
    return transport_failed;
}

bool ssh2::connect() {
    socket_.rearm();
    const std::optional<in_addr> address = resolve_ipv4(param_.hostname, socket_);
    if (!address) {
        end_with(session_end::cause::name_not_found, param_.hostname);
        return false;
    }
    if (!connect_ipv4(socket_, *address, param_.port)) {
        end_with(session_end::cause::connect_failed, param_.hostname, param_.port,
                 std::strerror(errno));
        return false;
    }
    session_ = make_ssh2_session();
    if (session_ && libssh2_session_handshake(session_.get(), socket_.get()) == 0) return true;
    end_with(session_end::cause::handshake_failed, param_.hostname, 0, last_error());
    return false;
}

std::string ssh2::last_error() const {
    char* message = nullptr;
    if (!session_ || libssh2_session_last_error(session_.get(), &message, nullptr, 0) == 0 ||
        !message)
        return {};
    return message;
}

// A changed key is refused whatever the user answers: the warning names
// both fingerprints so the user can find out which one is right.
bool ssh2::accept_host_key() {
    host_key_check check = check_host_key(session_.get(), param_.hostname, param_.port);
    const auto prompt = reinterpret_cast<std::intptr_t>(&check.prompt);
    switch (check.status) {
    case host_key_status::known: return true;
    case host_key_status::unknown: {
        const std::intptr_t answer = ask(WM_SSH2_HOST_KEY, prompt);
        if (answer == host_key_remember)
            remember_host_key(session_.get(), param_.hostname, param_.port);
        return answer == host_key_accept_once || answer == host_key_remember;
    }
    case host_key_status::changed:
        std::cerr << "The host key of " << check.prompt.host << " has changed: it was "
                  << check.prompt.known_fingerprint << ", the server now offers "
                  << check.prompt.fingerprint << ". The connection was refused.\n";
        ask(WM_SSH2_HOST_KEY, prompt);
        end_with(session_end::cause::host_key_changed, param_.hostname);
        return false;
    default: return false;
    }
}

// Only a refused password asks again: any other failure means the
// connection itself is gone.
bool ssh2::log_in() {
    if (param_.username.empty() && !ask(WM_SSH2_USERNAME)) return false;
    for (;;) {
        if (param_.password.empty() && !ask(WM_SSH2_PASSWORD)) return false;
        const int result = libssh2_userauth_password_ex(
            session_.get(), param_.username.data(), static_cast<unsigned>(param_.username.size()),
            param_.password.data(), static_cast<unsigned>(param_.password.size()), nullptr);
        if (result == 0) return true;
        if (result != LIBSSH2_ERROR_AUTHENTICATION_FAILED) {
            end_with(session_end::cause::connection_lost, param_.hostname, 0, last_error());
            return false;
        }
        if (!ask(WM_SSH2_AUTH_FAILED)) {
            end_with(session_end::cause::login_refused, param_.hostname);
            return false;
        }
        param_.password.clear();
    }
}

// The pty starts at 80 by 24; the worker's first set_size sends the real size.
bool ssh2::open_shell() {
    channel_ = open_channel(session_.get());
    if (!channel_) return false;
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

std::intptr_t ssh2::ask(unsigned msg, std::intptr_t lparam) {
    message_target* window = setup_.prompts;
    return window ? window->send(msg, reinterpret_cast<std::uintptr_t>(this), lparam) : 0;
}

// Read without blocking, so typed input is never held up by a quiet
// server. Received data is handed out before an end of file is reported,
// so the last output of a closing shell still shows.
int ssh2::read(std::span<char> buffer) {
    if (!channel_) return transport_failed;
    libssh2_session_set_blocking(session_.get(), 0);
    const ssize_t count = libssh2_channel_read(channel_.get(), buffer.data(), buffer.size());
    libssh2_session_set_blocking(session_.get(), 1);
    if (count > 0) return static_cast<int>(count);
    const bool ended = libssh2_channel_eof(channel_.get());
    if (count == LIBSSH2_ERROR_EAGAIN && !ended) return 0;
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
// size is the keep-alive: servers and firewalls see traffic, the shell sees
// nothing because the size did not change.
int ssh2::set_size(std::uint16_t rows, std::uint16_t cols) {
    if (!channel_) return 0;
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

void ssh2::close() {
    sftp_.reset();
    channel_.reset();
    session_.reset();
    socket_.reset();
    last_rows_ = -1;
    last_cols_ = -1;
}
