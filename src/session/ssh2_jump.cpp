#include "ssh2_jump.h"

#include "platform/messages.h"
#include "ssh2_connect.h"
#include "ssh2_handles.h"
#include "ssh2_host_key.h"
#include "ssh2_login.h"
#include "ssh2_pump.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace {

// How long the goodbye of a jump host's session may take once its pump is gone.
constexpr long goodbye_limit_ms = 1000;

std::string last_error(LIBSSH2_SESSION* session) {
    char* message = nullptr;
    if (!session || libssh2_session_last_error(session, &message, nullptr, 0) == 0 || !message)
        return {};
    return message;
}

} // namespace

// One jump host: its session, the channel to the next host and the pump
// that carries it. The prompts fill in its own login, which a catalogue
// host's "Save password" stores with that host.
struct ssh2_jump::link final : ssh2_account {
    link(jump_hop hop, platform::net_breaker& breaker)
        : hop(std::move(hop)), socket(breaker), pair_end(breaker) {}
    ~link() {
        pump.reset();
        if (!session) return;
        libssh2_session_set_blocking(session.get(), 1);
        libssh2_session_set_timeout(session.get(), goodbye_limit_ms);
    }

    const std::string& hostname() const override { return hop.param.hostname; }
    const std::string& username() const override { return hop.param.username; }
    void set_username(std::string username) override { hop.param.username = std::move(username); }
    void set_password(std::string password) override { hop.param.password = std::move(password); }
    const std::string& host_id() const override { return hop.host_id; }

    jump_hop hop;
    shared_socket socket; // TCP to the first jump host; the pair below for the others
    ssh2_session_context context;
    ssh2_session_handle session;
    ssh2_channel_handle channel;
    shared_socket pair_end; // the pump's end of the pair
    std::unique_ptr<ssh2_pump> pump;
};

ssh2_jump::ssh2_jump(platform::net_breaker& breaker, asker ask)
    : breaker_(breaker), ask_(std::move(ask)) {}

ssh2_jump::~ssh2_jump() {
    while (!links_.empty())
        links_.pop_back();
}

int ssh2_jump::open(std::vector<jump_hop> hops, const std::string& address, std::uint16_t port) {
    int below = -1; // the pair end the next session runs over
    for (std::size_t i = 0; i < hops.size(); ++i) {
        const bool last = i + 1 == hops.size();
        const std::string next_address = last ? address : hops[i + 1].endpoint.address;
        const std::uint16_t next_port = last ? port : hops[i + 1].endpoint.port;
        link& hop = *links_.emplace_back(std::make_unique<link>(std::move(hops[i]), breaker_));
        if (below >= 0)
            hop.socket.reset(below);
        else if (!connect(hop))
            return -1;
        if (!log_in(hop)) return -1;
        below = forward(hop, next_address, next_port);
        if (below < 0) return -1;
    }
    return below;
}

std::vector<const jump_hop*> ssh2_jump::hops() const {
    std::vector<const jump_hop*> result;
    for (const auto& link : links_)
        result.push_back(&link->hop);
    return result;
}

bool ssh2_jump::connect(link& hop) {
    const ssh2_endpoint& to = hop.hop.endpoint;
    const tcp_connect_result connected = connect_tcp(hop.socket, to.address, to.port);
    if (connected.what == tcp_connect_result::status::name_not_found)
        return fail(hop, session_end::cause::name_not_found, to.address);
    if (connected.what != tcp_connect_result::status::connected)
        return fail(hop, session_end::cause::connect_failed, to.address, to.port,
                    std::strerror(connected.error));
    return true;
}

bool ssh2_jump::log_in(link& hop) {
    using cause = session_end::cause;
    hop.session = make_ssh2_session(&hop.context);
    if (!hop.session || libssh2_session_handshake(hop.session.get(), hop.socket.get()) != 0)
        return fail(hop, cause::handshake_failed, hop.hostname(), 0, last_error(hop.session.get()));
    const auto ask = [&](unsigned msg, std::intptr_t lparam) { return ask_(hop, msg, lparam); };
    const ssh2_endpoint& to = hop.hop.endpoint;
    switch (verify_host_key(hop.session.get(), to.address, to.port,
                            [&](std::intptr_t prompt) { return ask(WM_SSH2_HOST_KEY, prompt); })) {
    case host_key_verdict::accepted: break;
    case host_key_verdict::declined: return false;
    case host_key_verdict::changed: return fail(hop, cause::host_key_changed, hop.hostname());
    }
    ssh2_login login(hop.session.get(), hop.hop.param, hop.hostname(), to.identity_files, ask);
    switch (login.run()) {
    case ssh2_login::result::success: return true;
    case ssh2_login::result::cancelled: return false;
    case ssh2_login::result::refused: return fail(hop, cause::login_refused, hop.hostname());
    case ssh2_login::result::connection_lost: break;
    }
    return fail(hop, cause::connection_lost, hop.hostname(), 0, last_error(hop.session.get()));
}

// The originator told to the jump host is this end of a loopback
// connection, as OpenSSH's -W tells it.
int ssh2_jump::forward(link& hop, const std::string& address, std::uint16_t port) {
    hop.channel.reset(
        libssh2_channel_direct_tcpip_ex(hop.session.get(), address.c_str(), port, "127.0.0.1", 0));
    if (!hop.channel) {
        fail(hop, session_end::cause::jump_refused, address, port, last_error(hop.session.get()));
        return -1;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        fail(hop, session_end::cause::connection_lost, hop.hostname(), 0, std::strerror(errno));
        return -1;
    }
    hop.pair_end.reset(ends[0]);
    hop.pump = std::make_unique<ssh2_pump>(hop.session.get(), hop.socket.get(), hop.channel.get(),
                                           hop.pair_end.get());
    return ends[1];
}

bool ssh2_jump::fail(const link& hop, session_end::cause what, std::string subject,
                     std::uint16_t port, std::string system) {
    if (!failure_)
        failure_ = {what, std::move(subject), port, std::move(system), hop.hop.param.hostname};
    return false;
}
