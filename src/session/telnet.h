#pragma once
// A Telnet session over one TCP connection. libtelnet does the protocol
// (negotiation, subnegotiation, 0xFF escaping); this transport moves bytes
// between the socket, libtelnet and its caller, answers the terminal-type
// request and reports the window size once the server asked for it.

#include "platform/net_breaker.h"
#include "platform/unique_fd.h"
#include "transport.h"

#include <libtelnet.h>
#include <memory>
#include <vector>

class telnet final : public transport {
  public:
    // `terminal_type` is the host's console type, named to the server when
    // TERM is not set.
    explicit telnet(std::string terminal_type)
        : transport(kind_telnet), terminal_type_(std::move(terminal_type)) {}

    std::string get_title() const override;
    void get_param(protocol_param& param) const override;
    void set_param(const protocol_param& param) override;
    void close() override;
    int read(std::span<char> buffer) override;
    int write(std::span<const char> bytes) override;
    // Sends the new size when NAWS is agreed and the size changed.
    int set_size(std::uint16_t rows, std::uint16_t cols) override;
    // Telnet cannot tell a logout from a server that went away: both close
    // the connection, so either counts as a drop.
    reconnect_mode reconnect_after(const session_end& end) const override;
    // Abandons a name lookup and shuts the socket down, so a blocking
    // connect or send returns.
    void interrupt() override;

  private:
    struct telnet_freer {
        void operator()(telnet_t* state) const { telnet_free(state); }
    };
    struct window_size {
        std::uint16_t rows = 0;
        std::uint16_t cols = 0;
        bool operator==(const window_size&) const = default;
    };

    int do_open() override;
    static void on_event(telnet_t* state, telnet_event_t* event, void* self);
    void handle(const telnet_event_t& event);
    bool connect_socket();
    void deliver(const char* bytes, std::size_t count);
    int take_pending();
    void flush();
    void send_all(const char* bytes, std::size_t count);
    void send_window_size();
    std::string terminal_name() const;

    const std::string terminal_type_;
    telnet_param param_;
    platform::net_breaker breaker_; // interrupt breaks off the lookup and the socket
    platform::unique_fd socket_;
    std::unique_ptr<telnet_t, telnet_freer> state_;
    std::vector<char> received_;
    std::span<char> output_;    // the current read's buffer
    std::size_t placed_ = 0;    // bytes placed in output_ so far
    std::vector<char> pending_; // data that did not fit into the last read
    std::string outgoing_;      // what libtelnet produced during the current call
    bool failed_ = false;       // a send failed: the connection is unusable
    bool naws_agreed_ = false;
    window_size size_;
    window_size sent_size_;
};
