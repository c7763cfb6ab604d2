#pragma once
// The HTTP file server: publishes one home (a local folder, or a folder on
// an FTP, SFTP or TFTP server) to browsers; a path ending in "/" gets a
// listing page, any other path the file's bytes. One worker serves every
// connection, one request per connection.

#include "http_connection.h"
#include "httpd_param.h"
#include "net_socket.h"
#include "platform/net_breaker.h"
#include "server.h"

#include <cstdint>
#include <list>
#include <memory>

// Bounds against clients that would hold the server's resources.
struct httpd_limits {
    std::size_t max_head = 8192; // bytes of a request head
    std::int64_t idle_ms =
        30000; // without a byte moving from or to the client, a connection is closed
    std::size_t max_connections = 64; // further clients wait in the listen backlog
};

class httpd final : public server {
  public:
    explicit httpd(httpd_limits limits = {});
    ~httpd() override;

    // Binds the configured interface and port and begins serving; false
    // (with the reason in the log) when the port cannot be had.
    bool start(const httpd_param& settings);
    // Breaks off the back-end call the worker may be in (a connect to a
    // home that does not answer, a name lookup, a slow transfer), stops the
    // worker, then closes the listener and every connection.
    bool stop() override;

    // The port the server listens on; 0 when it does not.
    std::uint16_t port() const;

  private:
    void run() override;
    void accept_connection();
    void close_idle(std::int64_t now_ms);

    httpd_limits limits_;
    net_socket listener_;
    platform::net_breaker breaker_;
    http_site site_;
    std::list<std::unique_ptr<http_connection>> connections_;
};
