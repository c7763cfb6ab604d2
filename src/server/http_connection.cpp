#include "http_connection.h"

#include "content_type.h"
#include "http_date.h"
#include "http_page.h"
#include "http_range.h"
#include "http_request.h"
#include "platform/time_text.h"

#include <algorithm>
#include <cerrno>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr char ok_status[] = "200 OK";
constexpr char not_found_status[] = "404 NOT FOUND";
constexpr char page_type[] = "text/html;charset=utf-8";

// The head of every answer; `extra` holds further header lines, each with
// its CR LF. No content type or length is named where `type` is empty and
// `length` below 0. The connection closes after one answer, which the last
// line tells the client, so it does not send another request on it.
std::string response_head(std::string_view status, std::string_view type, std::int64_t length,
                          std::string_view extra = {}) {
    std::string head = "HTTP/1.1 ";
    head += status;
    head += "\r\n";
    if (!type.empty()) {
        head += "Content-Type: ";
        head += type;
        head += "\r\n";
    }
    if (length >= 0) head += "Content-Length: " + std::to_string(length) + "\r\n";
    head += extra;
    head += "Connection: close\r\n\r\n";
    return head;
}

} // namespace

http_connection::http_connection(server& owner, const http_site& site, platform::unique_fd socket,
                                 std::size_t max_head)
    : owner_(owner), site_(site), socket_(std::move(socket)), max_head_(max_head),
      last_activity_(platform::steady_ms()) {
    file_.breaker = site_.breaker;
}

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
    range_ = parsed->range;
    if_modified_since_ = parsed->if_modified_since;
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
    head_only_ = false;
    const std::string_view type = http::content_type(maotai::split_path(full).name);
    const int fd = file_.backend->descriptor();
    head_ = fd >= 0 ? local_file_head(fd, size, type) : response_head(ok_status, type, size);
    return true;
}

std::string http_connection::local_file_head(int fd, std::int64_t size, std::string_view type) {
    std::string extra = "Accept-Ranges: bytes\r\n";
    struct stat info {};
    if (fstat(fd, &info) == 0) {
        extra += "Last-Modified: " + http::format_date(info.st_mtime) + "\r\n";
        const std::optional<std::int64_t> since = http::parse_date(if_modified_since_);
        if (since && info.st_mtime <= *since) {
            head_only_ = true;
            return response_head("304 Not Modified", {}, -1, extra);
        }
    }
    const http::byte_range range =
        range_.empty() ? http::byte_range{} : http::parse_range(range_, size);
    switch (range.kind) {
    case http::byte_range::whole: return response_head(ok_status, type, size, extra);
    case http::byte_range::unsatisfiable:
        head_only_ = true;
        return response_head("416 Range Not Satisfiable", type, 0,
                             extra + "Content-Range: bytes */" + std::to_string(size) + "\r\n");
    case http::byte_range::part: break;
    }
    // The body is sent from the file's own position, which now stands at
    // the part's first byte.
    if (::lseek(fd, range.first, SEEK_SET) != range.first)
        return response_head(ok_status, type, size, extra);
    file_left_ = range.last - range.first + 1;
    return response_head("206 Partial Content", type, file_left_,
                         extra + "Content-Range: bytes " + std::to_string(range.first) + "-" +
                             std::to_string(range.last) + "/" + std::to_string(size) + "\r\n");
}

void http_connection::prepare_response() {
    head_ready_ = true;
    const std::optional<std::string> full = inside_home();
    const std::string shown = full.value_or(path_);
    if (!path_.ends_with('/')) {
        if (full && open_file(*full)) return;
        owner_.log(level_error, access_failed_text, shown.c_str());
        head_only_ = true;
        head_ = response_head(not_found_status, page_type, 0);
        return;
    }
    std::vector<maotai::entry> entries;
    maotai::handle folder;
    folder.breaker = site_.breaker;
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
    head_only_ = !listed;
    head_ = response_head(listed ? ok_status : not_found_status, page_type,
                          static_cast<std::int64_t>(page.size())) +
            page;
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
    state_ = head_only_ ? finished : sending_body;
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
