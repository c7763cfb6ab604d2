#include "http_connection.h"

#include "http_page.h"
#include "http_request.h"
#include "platform/time_text.h"

#include <algorithm>
#include <cerrno>
#include <strings.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

namespace {

constexpr char parse_failed_text[] = "Failed to parse the HTTP request!";
constexpr char request_path_text[] = "HTTP request for path '{}'";
constexpr char invalid_url_text[] = "Invalid URL!";
constexpr char access_failed_text[] = "Failed to access file '{}'!";
constexpr char send_failed_text[] = "Failed to send a data block!";
constexpr char send_blocked_text[] = "Sending would block!";
constexpr char sent_size_text[] = "Sent a data block of {} bytes!";
constexpr char read_path_failed_text[] = "Failed to read path {}!";
constexpr char host_key_text[] = "The host key of {} is not on record; connection refused!";

constexpr std::size_t receive_piece = 2047;
// The most a local file sends at one writable moment, so one fast client
// does not hold up the others.
constexpr std::size_t file_piece = 256 * 1024;

// Bytes sent, 0 when the socket would block, -1 when the connection broke.
int send_some(int socket, const char* data, std::size_t length) {
    const ssize_t count = ::send(socket, data, length, MSG_NOSIGNAL);
    if (count >= 0) return static_cast<int>(count);
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

bool is_html(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && name.size() - dot == 5 &&
           strncasecmp(name.data() + dot + 1, "HTML", 4) == 0;
}

// The head of every answer. The connection closes after one answer, which
// the last line tells the client, so it does not send another request on it.
std::string response_head(bool found, std::string_view content_type, std::int64_t length) {
    std::string head = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 NOT FOUND\r\n";
    head += "Content-Type: ";
    head += content_type;
    head += ";charset=utf-8\r\nContent-Length: " + std::to_string(length) +
            "\r\nConnection: close\r\n\r\n";
    return head;
}

} // namespace

http_connection::http_connection(server& owner, const http_site& site, platform::unique_fd socket,
                                 std::size_t max_head)
    : owner_(owner), site_(site), socket_(std::move(socket)), max_head_(max_head),
      last_activity_(platform::steady_ms()) {}

bool http_connection::on_readable() {
    char piece[receive_piece];
    const ssize_t count = ::recv(socket_.get(), piece, sizeof piece, 0);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (count <= 0) return false;
    last_activity_ = platform::steady_ms();
    request_.append(piece, static_cast<std::size_t>(count));
    const std::size_t end = request_.find("\r\n\r\n");
    if (end == std::string::npos) return request_.size() <= max_head_;
    if (end > max_head_) return false;
    request_.resize(end);
    return parse_request();
}

bool http_connection::parse_request() {
    const std::optional<http::request_path> parsed = http::parse_request_head(request_);
    if (!parsed) {
        owner_.log(level_error, parse_failed_text);
        return false;
    }
    if (parsed->bad_escape) owner_.log(level_error, invalid_url_text);
    path_ = parsed->path;
    state_ = head_pending;
    // Paths go to the log as C text: a decoded "%00" ends them there, so no
    // NUL byte reaches a log line.
    owner_.log(level_information, request_path_text, path_.c_str());
    return true;
}

bool http_connection::on_writable() {
    switch (state_) {
    case head_pending: return send_head();
    case sending_body: return send_body();
    default: return true;
    }
}

std::optional<std::string> http_connection::inside_home() const {
    if (!site_.home || !http::stays_inside(path_)) return std::nullopt;
    std::string full = maotai::normalize_path(site_.home->path + "/" + path_);
    if (site_.home->scheme != maotai::scheme_file) return full;
    // A link inside the home may still point out of it.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    if (error) return std::nullopt;
    const std::filesystem::path relative = resolved.lexically_relative(site_.local_root);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return full;
}

void http_connection::log_backend_error() {
    if (file_.error == maotai::error_sftp_host_key)
        owner_.log(level_error, host_key_text, site_.home->host);
}

bool http_connection::open_file(const std::string& full) {
    maotai::url address = *site_.home;
    address.path = full;
    if (!file_.open_backend(address)) {
        file_.error = maotai::error_no_backend;
        return false;
    }
    const std::int64_t size = file_.backend->size();
    if (size < 0 || !file_.backend->open(false)) {
        log_backend_error();
        file_.backend.reset();
        return false;
    }
    file_.mode |= maotai::handle::open_read;
    file_left_ = size;
    not_found_ = false;
    head_ = response_head(
        true, is_html(maotai::split_path(full).name) ? "text/html" : "application/octet-stream",
        size);
    return true;
}

void http_connection::prepare_response() {
    head_ready_ = true;
    const std::optional<std::string> full = inside_home();
    const std::string shown = full.value_or(path_);
    if (!path_.ends_with('/')) {
        if (full && open_file(*full)) return;
        owner_.log(level_error, access_failed_text, shown.c_str());
        not_found_ = true;
        head_ = response_head(false, "text/html", 0);
        return;
    }
    std::vector<maotai::entry> entries;
    maotai::handle folder;
    bool listed = false;
    if (full && site_.home) {
        maotai::url address = *site_.home;
        address.path = *full;
        listed = folder.open_backend(address) && folder.backend->list(entries);
        if (!listed && folder.error == maotai::error_sftp_host_key)
            owner_.log(level_error, host_key_text, site_.home->host);
    }
    std::string page;
    if (listed)
        page = http::listing_page(site_.title, path_, entries);
    else
        owner_.log(level_error, read_path_failed_text, shown.c_str());
    not_found_ = !listed;
    head_ = response_head(listed, "text/html", static_cast<std::int64_t>(page.size())) + page;
}

bool http_connection::send_head() {
    if (!head_ready_) prepare_response();
    while (head_sent_ < head_.size()) {
        const int count =
            send_some(socket_.get(), head_.data() + head_sent_, head_.size() - head_sent_);
        if (count < 0) return false;
        if (count == 0) return true;
        head_sent_ += static_cast<std::size_t>(count);
        last_activity_ = platform::steady_ms();
    }
    state_ = not_found_ ? finished : sending_body;
    return true;
}

bool http_connection::send_body() {
    if (file_.backend)
        if (const int file = file_.backend->descriptor(); file >= 0) return send_file(file);
    if (!buffer_) {
        buffer_ = std::make_unique<std::array<char, piece_size>>();
        length_ = sent_ = 0;
    }
    while (true) {
        while (sent_ < length_) {
            const int count = send_some(socket_.get(), buffer_->data() + sent_,
                                        static_cast<std::size_t>(length_ - sent_));
            if (count < 0) {
                owner_.log(level_error, send_failed_text);
                return false;
            }
            if (count == 0) {
                owner_.log(level_debug, send_blocked_text);
                return true;
            }
            owner_.log(level_debug, sent_size_text, count);
            sent_ += count;
            last_activity_ = platform::steady_ms();
        }
        sent_ = length_ = 0;
        if (file_.backend && (file_.mode & maotai::handle::open_read)) {
            const int count = file_.backend->read(buffer_->data(), piece_size);
            if (count > 0) {
                length_ = count;
                continue;
            }
        }
        finish_file();
        return true;
    }
}

bool http_connection::send_file(int file) {
    // Ends with the length the head announced, or earlier when the file shrank meanwhile.
    const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(file_left_, file_piece));
    const ssize_t count = piece > 0 ? ::sendfile(socket_.get(), file, nullptr, piece) : 0;
    if (count < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            owner_.log(level_debug, send_blocked_text);
            return true;
        }
        owner_.log(level_error, send_failed_text);
        return false;
    }
    if (count == 0) {
        finish_file();
        return true;
    }
    owner_.log(level_debug, sent_size_text, count);
    last_activity_ = platform::steady_ms();
    file_left_ -= count;
    if (file_left_ == 0) finish_file();
    return true;
}

void http_connection::finish_file() {
    if (file_.backend && file_.backend->close())
        file_.mode &= ~(maotai::handle::open_read | maotai::handle::open_write);
    file_.backend.reset();
    buffer_.reset();
    state_ = finished;
}
