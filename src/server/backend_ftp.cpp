#include "backend_ftp.h"

#include "ftp_text.h"
#include "platform/time_text.h"

#include <arpa/inet.h>
#include <charconv>

namespace maotai {

namespace {

// A control line longer than this is no FTP reply; reading stops there.
constexpr std::size_t max_reply_text = 64 * 1024;

bool is_class(int code, int hundreds) {
    return code / 100 == hundreds;
}

} // namespace

int ftp::read_reply(std::string* line) {
    const std::int64_t deadline = platform::steady_ms() + reply_limit_ms;
    while (true) {
        const std::size_t end = received_.find("\r\n");
        if (end != std::string::npos) {
            const std::string text = received_.substr(0, end + 2);
            received_.erase(0, end + 2);
            const std::optional<ftp_reply_line> reply = parse_reply_line(text);
            if (!reply) return -1;
            if (reply->continuation) continue;
            if (line) *line = text;
            reply_complete_ = reply->code >= 200 && reply->code <= 399;
            return reply->code;
        }
        if (received_.size() > max_reply_text) return -1;
        const std::int64_t left = deadline - platform::steady_ms();
        if (left <= 0) return 0;
        char buffer[511];
        const int count = control_.receive(buffer, sizeof buffer, static_cast<int>(left));
        if (count <= 0) return 0;
        received_.append(buffer, static_cast<std::size_t>(count));
    }
}

bool ftp::send_command(const char* verb, const std::string& argument) {
    if (!reply_complete_) {
        const int code = read_reply();
        if (!is_class(code, 2) && !is_class(code, 3)) return false;
    }
    std::string text = verb;
    if (!argument.empty()) text += ' ' + argument;
    text += "\r\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const int count = control_.send(text.data() + done, text.size() - done);
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    reply_complete_ = false;
    return true;
}

int ftp::command(const char* verb, const std::string& argument, std::string* line) {
    if (!send_command(verb, argument)) return -1;
    return read_reply(line);
}

bool ftp::login() {
    const url& where = address();
    control_.set_breaker(breaker());
    if (!control_.create(net_socket::stream, where.host.c_str(), where.port) ||
        !control_.connect_remote(connect_limit_ms)) {
        control_.close();
        return false;
    }
    reply_complete_ = false;
    received_.clear();
    const bool anonymous = where.username.empty();
    if (command("USER", anonymous ? "anonymous" : where.username) != 331 ||
        command("PASS", anonymous ? "anonuser" : where.password) != 230) {
        control_.close();
        return false;
    }
    return true;
}

// The data connection goes to the port the server names, on the host the
// control connection reached: a PASV reply cannot send the transfer to a
// third machine.
bool ftp::open_passive() {
    if (!is_class(command("TYPE", "I"), 2)) return false;
    std::string line;
    if (command("PASV", {}, &line) != 227) return false;
    const std::optional<ftp_passive_address> passive = parse_passive_reply(line);
    if (!passive || !control_.remote) return false;
    data_.set_breaker(breaker());
    if (!data_.create(net_socket::stream)) return false;
    sockaddr_in to = *control_.remote;
    to.sin_port = htons(passive->port);
    data_.remote = to;
    return data_.connect_remote(connect_limit_ms);
}

void ftp::close_all() {
    data_.close();
    control_.close();
}

bool ftp::open(bool for_write) {
    const bool opened = login() && open_passive() &&
                        is_class(command(for_write ? "STOR" : "RETR", address().path), 1);
    if (!opened) {
        set_error(error_ftp_open);
        close_all();
    }
    return opened;
}

bool ftp::close() {
    close_all();
    return true;
}

int ftp::read(void* buffer, std::size_t size) {
    const int count = data_.receive(buffer, size, data_limit_ms);
    if (count != 0) return count;
    data_.close();
    if (is_class(read_reply(), 2)) return 0;
    set_error(error_ftp_transfer);
    return -1;
}

int ftp::write(const void* data, std::size_t length) {
    const int count = data_.send(data, length);
    if (count < static_cast<int>(length)) set_error(error_ftp_transfer);
    return count;
}

std::int64_t ftp::size() {
    if (!login()) return -1;
    const split_result parts = split_path(normalize_path(address().path));
    const std::string folder = parts.folder == "/" ? "/" : parts.folder.substr(1);
    std::int64_t result = -1;
    std::string line;
    // SIZE counts bytes as they would be sent, and servers refuse it in
    // ASCII mode: the size asked for is the binary one.
    if (!is_class(command("CWD", folder), 2)) {
        set_error(error_ftp_cwd);
    } else if (!is_class(command("TYPE", "I"), 2) || command("SIZE", parts.name, &line) != 213) {
        set_error(error_ftp_size);
    } else {
        const std::size_t space = line.find(' ');
        const char* end = line.data() + line.size();
        std::int64_t value = -1;
        if (space != std::string::npos &&
            std::from_chars(line.data() + space + 1, end, value).ec == std::errc())
            result = value;
        else
            set_error(error_ftp_size);
    }
    control_.close();
    return result;
}

bool ftp::list(std::vector<entry>& entries) {
    if (!login()) return false;
    entries.clear();
    std::string text;
    bool done = open_passive() && is_class(command("LIST", address().path), 1);
    while (done) {
        char buffer[1023];
        const int count = read(buffer, sizeof buffer);
        if (count <= 0) {
            done = count == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    control_.close();
    if (!done) return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (std::optional<entry> item =
                parse_listing_line(std::string_view(text).substr(start, end - start)))
            entries.push_back(std::move(*item));
        start = end + 2;
    }
    return true;
}

} // namespace maotai
