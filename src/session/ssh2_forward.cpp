#include "ssh2_forward.h"

#include "forward_sockets.h"
#include "ssh2_channel_io.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <vector>

namespace {

using std::chrono::steady_clock;

// The board shows byte counts this often; states at once.
constexpr auto publish_interval = std::chrono::milliseconds(250);
// Connections a listener takes in one turn.
constexpr int accepts_per_turn = 8;

// libssh2's words for the session's last failure.
std::string session_error(LIBSSH2_SESSION* session) {
    char* message = nullptr;
    libssh2_session_last_error(session, &message, nullptr, 0);
    return message ? message : "";
}

bool would_block(LIBSSH2_SESSION* session) {
    return libssh2_session_last_errno(session) == LIBSSH2_ERROR_EAGAIN;
}

} // namespace

void ssh2_forwards::start(LIBSSH2_SESSION* session, int ssh_socket,
                          const std::vector<forward_rule>& rules, const std::string& title) {
    stop();
    session_ = session;
    ssh_socket_ = ssh_socket;
    for (const forward_rule& rule : rules) {
        auto state = std::make_unique<rule_state>();
        state->rule = rule;
        state->status.session = title;
        state->status.rule = forward_option(rule);
        state->entry = tunnel_board::shared().add(state->status);
        if (rule.kind == forward_kind::remote)
            listen_remotely(*state);
        else
            listen_locally(*state);
        rules_.push_back(std::move(state));
    }
    publish(true);
}

void ssh2_forwards::stop() {
    opening_ = nullptr;
    connections_.clear();
    for (const auto& state : rules_)
        tunnel_board::shared().remove(state->entry);
    rules_.clear();
    session_ = nullptr;
    ssh_socket_ = -1;
}

void ssh2_forwards::listen_locally(rule_state& state) {
    listen_result listening = listen_tcp(state.rule.bind_address, state.rule.port);
    if (!listening.socket) return fail(state, listening.error);
    state.listener = std::move(listening.socket);
    state.status.now = tunnel_status::state::listening;
}

// Asked once, at the start, while the session still waits for nothing
// else. An empty bind address leaves the choice to the server, as ssh does.
void ssh2_forwards::listen_remotely(rule_state& state) {
    const forward_rule& rule = state.rule;
    std::string error;
    state.targets = resolve_tcp(rule.host, rule.host_port, error);
    if (state.targets.empty()) return fail(state, rule.host + ": " + error);
    const std::string bind = rule.bind_address.empty() ? "localhost" : rule.bind_address;
    int bound = 0;
    state.remote.reset(
        libssh2_channel_forward_listen_ex(session_, bind.c_str(), rule.port, &bound, 16));
    if (!state.remote) return fail(state, session_error(session_));
    state.status.now = tunnel_status::state::listening;
}

void ssh2_forwards::fail(rule_state& state, std::string error) {
    state.status.now = tunnel_status::state::failed;
    state.status.error = std::move(error);
}

bool ssh2_forwards::pump() {
    if (!session_) return false;
    pollfd writable{ssh_socket_, POLLOUT, 0};
    can_send_ = ::poll(&writable, 1, 0) > 0;
    bool moved = false;
    for (const auto& state : rules_)
        moved |= state->remote ? accept_remote(*state) : accept_local(*state);
    moved |= advance_open();
    for (auto c = connections_.begin(); c != connections_.end();) {
        moved |= c->now == connection::stage::socks ? pump_socks(*c) : pump_connection(*c);
        const bool over = c->now == connection::stage::closing && !c->channel;
        if (over && &*c != opening_) {
            finish(*c);
            c = connections_.erase(c);
            moved = true;
        } else {
            ++c;
        }
    }
    publish(false);
    return moved;
}

void ssh2_forwards::wait(std::chrono::milliseconds limit) const {
    std::vector<pollfd> watched;
    watched.push_back({ssh_socket_, static_cast<short>(can_send_ ? POLLIN : POLLIN | POLLOUT), 0});
    for (const auto& state : rules_)
        if (state->listener) watched.push_back({state->listener.get(), POLLIN, 0});
    for (const connection& c : connections_) {
        short events = 0;
        if (c.now == connection::stage::socks ||
            (c.now == connection::stage::open && !c.client_done &&
             c.to_channel.size() < buffer_limit))
            events |= POLLIN;
        if (!c.to_socket.empty() || c.now == connection::stage::connecting) events |= POLLOUT;
        if (events) watched.push_back({c.socket.get(), events, 0});
    }
    ::poll(watched.data(), watched.size(), static_cast<int>(limit.count()));
}

bool ssh2_forwards::accept_local(rule_state& state) {
    if (!state.listener) return false;
    bool accepted = false;
    for (int i = 0; i < accepts_per_turn; ++i) {
        platform::unique_fd socket(
            ::accept4(state.listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket) break;
        connection& c = connections_.emplace_back();
        c.rule = &state;
        c.socket = std::move(socket);
        if (state.rule.kind == forward_kind::dynamic) {
            c.now = connection::stage::socks;
        } else {
            c.host = state.rule.host;
            c.port = state.rule.host_port;
        }
        ++state.status.connections;
        accepted = true;
    }
    return accepted;
}

// The server opened a channel for a connection to its port: connect to
// the rule's target for it.
bool ssh2_forwards::accept_remote(rule_state& state) {
    if (!can_send_) return false;
    bool accepted = false;
    for (int i = 0; i < accepts_per_turn; ++i) {
        ssh2_channel_handle channel(without_blocking(
            session_, [&] { return libssh2_channel_forward_accept(state.remote.get()); }));
        if (!channel) break;
        connection& c = connections_.emplace_back();
        c.rule = &state;
        c.channel = std::move(channel);
        c.socket = start_connect(state.targets.front());
        c.now = c.socket ? connection::stage::connecting : connection::stage::closing;
        ++state.status.connections;
        accepted = true;
    }
    return accepted;
}

// libssh2 keeps the state of one channel open per session: the next
// waiting connection starts only once the last one's open has ended, also
// when its client went away meanwhile.
bool ssh2_forwards::advance_open() {
    if (!opening_) {
        const auto next =
            std::ranges::find(connections_, connection::stage::queued, &connection::now);
        if (next == connections_.end()) return false;
        opening_ = &*next;
        opening_->now = connection::stage::opening;
    }
    if (!can_send_) return false;
    connection& c = *opening_;
    std::uint16_t peer_port = 0;
    const std::string peer = peer_host(c.socket.get(), peer_port);
    c.channel.reset(without_blocking(session_, [&] {
        return libssh2_channel_direct_tcpip_ex(session_, c.host.c_str(), c.port, peer.c_str(),
                                               peer_port);
    }));
    if (!c.channel && would_block(session_)) return false;
    opening_ = nullptr;
    const bool socks = c.rule->rule.kind == forward_kind::dynamic;
    if (!c.channel) {
        if (socks) c.to_socket += c.socks.failed();
        c.now = connection::stage::closing;
        return true;
    }
    if (socks) c.to_socket += c.socks.granted();
    c.now = connection::stage::open;
    return true;
}

// A dynamic rule's client names its destination first.
bool ssh2_forwards::pump_socks(connection& c) {
    std::array<char, 512> buffer;
    const ssize_t count = ::recv(c.socket.get(), buffer.data(), buffer.size(), 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        c.now = connection::stage::closing;
        return true;
    }
    if (count < 0) return false;
    const socks_handshake::step step =
        c.socks.feed({buffer.data(), static_cast<std::size_t>(count)});
    c.to_socket += step.reply;
    switch (step.next) {
    case socks_handshake::outcome::more: break;
    case socks_handshake::outcome::connect:
        c.host = c.socks.host();
        c.port = c.socks.port();
        c.to_channel = c.socks.leftover();
        c.now = connection::stage::queued;
        break;
    case socks_handshake::outcome::refuse: c.now = connection::stage::closing; break;
    }
    send_some(c.socket.get(), c.to_socket);
    return true;
}

bool ssh2_forwards::pump_connection(connection& c) {
    switch (c.now) {
    case connection::stage::connecting:
        if (const int made = connect_finished(c.socket.get()); made != 0)
            c.now = made > 0 ? connection::stage::open : connection::stage::closing;
        return c.now != connection::stage::connecting;
    case connection::stage::open: {
        bool moved = client_to_channel(c);
        moved |= channel_to_client(c);
        if (c.eof_sent && c.shut) c.now = connection::stage::closing;
        return moved;
    }
    case connection::stage::closing: return close_channel(c);
    default: return false;
    }
}

bool ssh2_forwards::client_to_channel(connection& c) {
    bool moved = false;
    if (!c.client_done && c.to_channel.size() < buffer_limit) {
        const std::size_t room = std::min(buffer_limit - c.to_channel.size(), turn_limit);
        const int got = receive_some(c.socket.get(), c.to_channel, room);
        if (got == -1) return c.now = connection::stage::closing, true;
        c.client_done = got == 0;
        moved = got >= 0;
    }
    if (!c.to_channel.empty() && can_send_) {
        const ssize_t written = write_within_window(c.channel.get(), c.to_channel, turn_limit);
        if (written < 0) return c.now = connection::stage::closing, true;
        c.rule->status.bytes_sent += static_cast<std::uint64_t>(written);
        moved |= written > 0;
    }
    if (c.client_done && c.to_channel.empty() && !c.eof_sent && can_send_) {
        libssh2_channel_send_eof(c.channel.get());
        c.eof_sent = true;
        moved = true;
    }
    return moved;
}

bool ssh2_forwards::channel_to_client(connection& c) {
    bool moved = false;
    if (can_send_ && !c.server_done && c.to_socket.size() < buffer_limit) {
        const std::size_t room = std::min(buffer_limit - c.to_socket.size(), turn_limit);
        chunk_.resize(turn_limit);
        const ssize_t got = read_without_blocking(session_, c.channel.get(), chunk_.data(), room);
        if (got < 0 && got != LIBSSH2_ERROR_EAGAIN) return c.now = connection::stage::closing, true;
        if (got > 0) {
            c.rule->status.bytes_received += static_cast<std::uint64_t>(got);
            if (deliver(c, {chunk_.data(), static_cast<std::size_t>(got)}) < 0)
                return c.now = connection::stage::closing, true;
        }
        if (got <= 0 && libssh2_channel_eof(c.channel.get())) c.server_done = true;
        moved = got > 0 || c.server_done;
    }
    if (!c.to_socket.empty()) {
        const int sent = send_some(c.socket.get(), c.to_socket);
        if (sent < 0) return c.now = connection::stage::closing, true;
        moved |= sent > 0;
    }
    if (c.server_done && c.to_socket.empty() && !c.shut) {
        ::shutdown(c.socket.get(), SHUT_WR);
        c.shut = true;
        moved = true;
    }
    return moved;
}

// Bytes for the client go straight to its socket while nothing waits
// before them; what it does not take now waits in the connection's buffer.
int ssh2_forwards::deliver(connection& c, std::string_view bytes) {
    if (c.to_socket.empty()) {
        const ssize_t sent =
            ::send(c.socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    c.to_socket.append(bytes);
    return 0;
}

// The server answers a channel's close with its own; until it has, the
// channel stays, without holding up anything else.
bool ssh2_forwards::close_channel(connection& c) {
    if (!c.channel) return false;
    if (!can_send_) return false;
    const int closed =
        without_blocking(session_, [&] { return libssh2_channel_close(c.channel.get()); });
    if (closed == LIBSSH2_ERROR_EAGAIN) return false;
    c.channel.reset();
    return true;
}

// A refusal or the last bytes still waiting for the client go out if the
// client takes them now.
void ssh2_forwards::finish(connection& c) {
    if (c.socket) send_some(c.socket.get(), c.to_socket);
    --c.rule->status.connections;
}

void ssh2_forwards::publish(bool force) {
    const auto now = steady_clock::now();
    const bool due = force || now - published_at_ >= publish_interval;
    bool published = false;
    for (const auto& state : rules_) {
        if (state->status == state->published) continue;
        if (!due && state->status.now == state->published.now &&
            state->status.connections == state->published.connections)
            continue;
        tunnel_board::shared().update(state->entry, state->status);
        state->published = state->status;
        published = true;
    }
    if (published || force) published_at_ = now;
}
