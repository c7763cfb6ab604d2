#pragma once
// One connection of the HTTP server: it reads one request, answers it with
// a head (and a listing page) or streams the file in 4096-byte pieces (a
// local file goes from the system's cache to the socket, whole or the one
// range asked for), and is closed after that.

#include "backend.h"
#include "platform/unique_fd.h"
#include "server.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// What every connection of a running server serves.
struct http_site {
    std::optional<maotai::url> home;  // none for a home with an unknown scheme
    std::filesystem::path local_root; // the home folder resolved, for a local home
    std::string title;
    // Breaks off the back-ends' network calls when the server stops.
    platform::net_breaker* breaker = nullptr;
};

class http_connection {
  public:
    enum state_type : int { reading = 0, head_pending = 1, sending_body = 2, finished = 3 };
    static constexpr std::size_t piece_size = 4096;

    // `socket` is a connected, non-blocking stream.
    http_connection(server& owner, const http_site& site, platform::unique_fd socket,
                    std::size_t max_head);

    // The request step: false when the client closed, broke the connection,
    // sent a head larger than max_head or no request.
    bool on_readable();
    // The response step: false when the response cannot be sent.
    bool on_writable();

    int state() const { return state_; }
    int handle() const { return socket_.get(); }
    // When the client last sent or took bytes (steady milliseconds).
    std::int64_t last_activity() const { return last_activity_; }

  private:
    bool parse_request();
    void prepare_response();
    // home.path + "/" + the request path, normalised; none when that leaves the home.
    std::optional<std::string> inside_home() const;
    bool open_file(const std::string& full);
    // The head for the open local file `fd` of `size` bytes: the whole file,
    // the part asked for, or no body when it did not change or the part
    // lies outside it.
    std::string local_file_head(int fd, std::int64_t size, std::string_view type);
    void log_backend_error();
    bool send_head();
    bool send_body();
    bool send_file(int file);
    void finish_file();

    server& owner_;
    const http_site& site_;
    platform::unique_fd socket_;
    std::size_t max_head_;
    int state_ = reading;
    std::string request_;
    std::string path_;
    std::string head_;
    bool head_ready_ = false;
    bool head_only_ = false; // no body follows the head
    std::string range_;      // the request's "Range", empty when none
    std::string if_modified_since_;
    std::size_t head_sent_ = 0;
    maotai::handle file_;
    std::unique_ptr<std::array<char, piece_size>> buffer_;
    int length_ = 0;
    int sent_ = 0;
    std::int64_t file_left_ = 0; // bytes of a local file still to send
    std::int64_t last_activity_ = 0;
};
