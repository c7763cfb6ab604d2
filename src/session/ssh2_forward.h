#pragma once
// The forwarding rules of one SSH2 session, carried over the session's
// own connection beside its shell. Every forwarded connection is a
// channel of its own: "direct-tcpip" for local and dynamic rules, one the
// server opens for remote rules. The session's worker gives them a turn
// on every pass, and nothing here waits for the server or a client: reads
// never block, a channel is written only as far as the server's window
// reaches, and each connection buffers a bounded amount each way, so a
// slow client holds back only its own channel, never the shell. libssh2
// opens one channel at a time; further connections queue behind it.
//
// A rule that cannot listen shows why on the tunnels board and leaves the
// others and the session running.

#include "forward_rule.h"
#include "platform/unique_fd.h"
#include "socks.h"
#include "ssh2_handles.h"
#include "tunnel_board.h"

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <vector>

class ssh2_forwards {
  public:
    // What a connection holds each way before it stops taking more.
    static constexpr std::size_t buffer_limit = 256 * 1024;
    // What one connection moves each way in one turn.
    static constexpr std::size_t turn_limit = 64 * 1024;

    ssh2_forwards() = default;
    ~ssh2_forwards() { stop(); }
    ssh2_forwards(const ssh2_forwards&) = delete;
    ssh2_forwards& operator=(const ssh2_forwards&) = delete;

    // Starts `rules` on the logged-in `session`, whose TCP socket is
    // `ssh_socket`; `title` names the session on the board.
    void start(LIBSSH2_SESSION* session, int ssh_socket, const std::vector<forward_rule>& rules,
               const std::string& title);
    // Closes every connection and listener; the session stays open.
    void stop();
    bool empty() const { return rules_.empty(); }

    // One turn for every listener and connection; true when anything moved.
    bool pump();
    // Waits at most `limit` until a client, a connection or the server may
    // have something to move.
    void wait(std::chrono::milliseconds limit) const;

  private:
    struct listener_cancel {
        void operator()(LIBSSH2_LISTENER* listener) const {
            libssh2_channel_forward_cancel(listener);
        }
    };
    using listener_handle = std::unique_ptr<LIBSSH2_LISTENER, listener_cancel>;

    struct rule_state {
        forward_rule rule;
        tunnel_status status;
        tunnel_status published;
        tunnel_board::entry_id entry = 0;
        platform::unique_fd listener;          // local and dynamic rules
        listener_handle remote;                // remote rules
        std::vector<sockaddr_storage> targets; // remote rules: where connections go
    };

    struct connection {
        enum class stage { socks, queued, opening, connecting, open, closing };

        rule_state* rule;
        platform::unique_fd socket;
        ssh2_channel_handle channel;
        stage now = stage::queued;
        socks_handshake socks;
        std::string host; // where the channel leads
        std::uint16_t port = 0;
        std::string to_channel;   // read from the client, not yet taken by the server
        std::string to_socket;    // read from the channel, not yet taken by the client
        bool client_done = false; // the client sent its last byte
        bool eof_sent = false;
        bool server_done = false; // the channel sent its last byte
        bool shut = false;        // the client was told so
    };

    void listen_locally(rule_state& state);
    void listen_remotely(rule_state& state);
    void fail(rule_state& state, std::string error);
    bool accept_local(rule_state& state);
    bool accept_remote(rule_state& state);
    bool advance_open();
    bool pump_socks(connection& c);
    bool pump_connection(connection& c);
    bool client_to_channel(connection& c);
    bool channel_to_client(connection& c);
    int deliver(connection& c, std::string_view bytes);
    bool close_channel(connection& c);
    void finish(connection& c);
    void publish(bool force);

    LIBSSH2_SESSION* session_ = nullptr;
    int ssh_socket_ = -1;
    std::vector<std::unique_ptr<rule_state>> rules_;
    std::list<connection> connections_;
    connection* opening_ = nullptr; // the one connection whose channel is being opened
    bool can_send_ = true;          // the server's socket takes more now
    std::chrono::steady_clock::time_point published_at_;
    std::vector<char> chunk_; // what one read from a channel brings
};
