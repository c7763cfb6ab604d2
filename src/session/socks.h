#pragma once
// The server side of a SOCKS handshake, as a dynamic forward's listener
// speaks it: SOCKS4, SOCKS4a and SOCKS5 with CONNECT only and no
// authentication. Any other command, address type or method is answered
// with the protocol's refusal. The handshake only reads and writes bytes;
// opening the connection it asks for is the caller's part.

#include <cstdint>
#include <string>
#include <string_view>

class socks_handshake {
  public:
    enum class outcome {
        more,    // send `reply`, if any, and wait for more bytes
        connect, // send `reply`, if any, then open host():port() and answer
        refuse,  // send `reply` and close
    };
    struct step {
        outcome next = outcome::more;
        std::string reply;
    };

    // Takes bytes the client sent. After connect, whatever the client sent
    // beyond its request is in leftover().
    step feed(std::string_view bytes);

    const std::string& host() const { return host_; }
    std::uint16_t port() const { return port_; }
    std::string leftover() const { return buffer_; }

    // The answers once the connection was tried.
    std::string granted() const;
    std::string failed() const;

  private:
    enum class phase { greeting, socks5_request, done };

    step read_socks4();
    step read_socks5_greeting();
    step read_socks5_request();
    step consume(std::size_t length, step result);

    phase phase_ = phase::greeting;
    int version_ = 0;
    std::string buffer_;
    std::string host_;
    std::uint16_t port_ = 0;
};
