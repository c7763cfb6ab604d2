#include "tftpd.h"

#include "platform/config_folder.h"
#include "server_socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr char already_running_text[] = "tftpd is already running!";
constexpr char started_text[] = "TFTP Server started";
constexpr char stopped_text[] = "TFTP Server stopped";
constexpr char bad_length_text[] = "Invalid packet length {}!";
constexpr char access_denied_text[] = "Access denied!";
constexpr char name_overflow_text[] = "File name too long!";
constexpr char mode_overflow_text[] = "Mode too long!";
constexpr char bad_name_text[] = "File name {} is not supported";
constexpr char bad_mode_text[] = "Unsupported mode '{}'";
constexpr char request_text[] = "Request to {} file {}";

// The slot number that stands for the listening socket.
constexpr std::size_t listener_slot = tftpd::max_sessions;

std::int64_t now_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

sockaddr_in ipv4_address(std::uint32_t address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_addr.s_addr = htonl(address);
    result.sin_port = htons(port);
    return result;
}

// A plain name inside the folder: no path of any kind, and not the folder
// itself or its parent.
bool plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// A stream over `fd`, which it owns from then on; none (and `fd` closed)
// when it cannot be made. Its buffer holds many blocks, so the file is read
// or written in large pieces rather than block by block.
file_ptr stream_of(int fd, const char* mode) {
    file_ptr file(fdopen(fd, mode));
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    std::setvbuf(file.get(), nullptr, _IOFBF, 64 * 1024);
    return file;
}

// A regular file opened for reading, and its size; a folder or anything
// else is not found.
file_ptr open_for_reading(const std::string& path, std::optional<std::uint64_t>& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return stream_of(fd, "rb");
}

// A new file only: an existing one is never replaced.
file_ptr create_new(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    file_ptr file = fd < 0 ? nullptr : stream_of(fd, "wb");
    if (!file) error = fd < 0 && errno == EEXIST ? tftp::file_exists : tftp::access_violation;
    return file;
}

} // namespace

tftpd::tftpd() : server("tftpd"), receive_buffer_(tftp::receive_size) {}

tftpd::~tftpd() {
    stop();
}

bool tftpd::start(const tftpd_param& settings) {
    if (is_running()) {
        log(level_information, already_running_text);
        return true;
    }
    stop(); // what a worker that ended by itself has left
    set_log_level(settings.log_level);
    const std::string own_folder = platform::program_folder();
    download_path_ = settings.download_folders.chosen_or(own_folder);
    upload_path_ = settings.upload_folders.chosen_or(own_folder);
    read_enable_ = settings.read_enable;
    write_enable_ = settings.write_enable;
    timeout_ = settings.timeout;
    max_retry_ = settings.max_retry;
    negotiate_options_ = settings.negotiate_options;
    interface_ = settings.interface;
    clear_start_error();
    const socket_spec spec{
        net_socket::datagram, interface_, static_cast<std::uint16_t>(settings.port), {}};
    start_failure failure;
    if (!open_server_socket(listener_, spec, failure)) return fail_start(std::move(failure));
    if (!start_worker()) {
        listener_.close();
        return false;
    }
    return true;
}

bool tftpd::stop() {
    server::stop();
    listener_.close();
    for (std::unique_ptr<tftp_session>& session : sessions_)
        session.reset();
    return true;
}

std::uint16_t tftpd::port() const {
    return listener_.local ? ntohs(listener_.local->sin_port) : 0;
}

void tftpd::run() {
    log(level_information, started_text);
    table_changed_ = true;
    std::vector<net_socket*> sockets;
    std::vector<std::size_t> slots; // the slot of each socket in `sockets`
    while (is_running()) {
        if (table_changed_) {
            sockets.assign({&listener_});
            slots.assign({listener_slot});
            for (std::size_t slot = 0; slot < max_sessions; ++slot) {
                if (!sessions_[slot]) continue;
                sockets.push_back(&sessions_[slot]->socket);
                slots.push_back(slot);
            }
            table_changed_ = false;
        }
        const int ready = net_socket::wait(sockets, {}, wait_limit_us);
        if (ready < 0 && errno != EINTR) break;
        // A packet can end only its own transfer, and a new one takes a
        // slot whose socket is already behind in this pass, so the
        // sockets still ahead in the list stay valid.
        for (std::size_t i = 0; ready > 0 && i < sockets.size(); ++i)
            if (sockets[i]->ready() & net_socket::readable) receive_from(slots[i]);
        check_timeouts(now_us());
    }
    log(level_information, stopped_text);
}

void tftpd::receive_from(std::size_t slot) {
    net_socket& socket = slot == listener_slot ? listener_ : sessions_[slot]->socket;
    sockaddr_in from{};
    const int length = socket.receive(receive_buffer_.data(), receive_buffer_.size(), 0, &from);
    if (length >= 1)
        handle_packet({receive_buffer_.data(), static_cast<std::size_t>(length)}, from, slot);
}

void tftpd::handle_packet(std::span<const std::uint8_t> packet, const sockaddr_in& from,
                          std::size_t slot) {
    if (packet.size() < 2) {
        log(level_error, bad_length_text, packet.size());
        return;
    }
    switch (tftp::read16(packet, 0)) {
    case tftp::op_rrq:
    case tftp::op_wrq: accept_request(packet, from); break;
    case tftp::op_data:
    case tftp::op_ack:
        if (packet.size() >= tftp::header_size && slot != listener_slot)
            handle_transfer(packet, slot);
        break;
    // A client gives up a transfer with an ERROR, such as when it will not
    // take the options offered.
    case tftp::op_error:
        if (slot != listener_slot) free_session(slot);
        break;
    default: break;
    }
}

void tftpd::handle_transfer(std::span<const std::uint8_t> packet, std::size_t slot) {
    tftp_session& session = *sessions_[slot];
    // A transfer that failed only repeats its ERROR until its resends run out.
    if (session.error != tftp::no_error) return;
    const std::uint16_t number = tftp::read16(packet, 2);
    const bool is_data = tftp::read16(packet, 0) == tftp::op_data;
    if (is_data == session.is_read) return;
    const tftp_session::outcome outcome =
        is_data ? session.on_data(number, packet.subspan(tftp::header_size), now_us())
                : session.on_ack(number, now_us());
    if (outcome == tftp_session::outcome::done) free_session(slot);
}

void tftpd::accept_request(std::span<const std::uint8_t> packet, const sockaddr_in& from) {
    const auto free_slot = std::ranges::find_if(sessions_, [](const auto& slot) { return !slot; });
    // With every slot taken the client hears at once that it has to come
    // back later, instead of waiting for a transfer that never starts.
    if (free_slot == sessions_.end()) {
        refuse(tftp::not_defined, from);
        return;
    }
    // Connected to the client, so that only the client's packets reach the
    // transfer; anyone else's are turned away by the system.
    net_socket socket;
    if (!socket.bind_to(net_socket::datagram, ipv4_address(interface_, 0))) return;
    socket.remote = from;
    if (!socket.connect_remote()) return;
    const bool is_read = tftp::read16(packet, 0) == tftp::op_rrq;
    auto session = std::make_unique<tftp_session>(*this, is_read, std::move(socket));
    session->error = open_file(*session, packet);
    *free_slot = std::move(session);
    table_changed_ = true;
    (*free_slot)->send_packet(now_us());
}

// The file a request names, opened; the TFTP error code the request is
// answered with, or no_error.
int tftpd::open_file(tftp_session& session, std::span<const std::uint8_t> packet) {
    if (!(session.is_read ? read_enable_ : write_enable_)) {
        log(level_information, access_denied_text);
        return tftp::access_violation;
    }
    tftp::request request;
    switch (tftp::parse_request(packet, request)) {
    case tftp::request_fault::name_overflow:
        log(level_error, name_overflow_text);
        return tftp::not_defined;
    case tftp::request_fault::mode_overflow:
        log(level_error, mode_overflow_text);
        return tftp::not_defined;
    case tftp::request_fault::none: break;
    }
    const std::string name(request.name);
    if (!plain_file_name(name)) {
        log(level_error, bad_name_text, name);
        return tftp::not_defined;
    }
    if (request.mode != "octet") {
        log(level_error, bad_mode_text, request.mode);
        return tftp::not_defined;
    }
    log(level_information, request_text, session.is_read ? "GET" : "PUT", name);
    std::optional<std::uint64_t> file_size;
    if (session.is_read) {
        session.file = open_for_reading(download_path_ + "/" + name, file_size);
        if (!session.file) return tftp::file_not_found;
    } else {
        int error = tftp::no_error;
        session.file = create_new(upload_path_ + "/" + name, error);
        if (!session.file) return error;
    }
    if (negotiate_options_)
        session.set_options(tftp::negotiate(tftp::parse_options(packet, request.options_at),
                                            session.is_read, file_size));
    return tftp::no_error;
}

void tftpd::check_timeouts(std::int64_t now) {
    for (std::size_t slot = 0; slot < max_sessions; ++slot) {
        tftp_session* session = sessions_[slot].get();
        if (!session) continue;
        const int seconds = session->timeout_seconds() ? session->timeout_seconds() : timeout_;
        if (now - session->last_send <= std::int64_t{seconds} * 1000000) continue;
        if (++session->retries > max_retry_)
            free_session(slot);
        else
            session->send_packet(now);
    }
}

void tftpd::free_session(std::size_t slot) {
    sessions_[slot].reset();
    table_changed_ = true;
}

// An ERROR with an empty message from the listening socket, to a client
// that gets no transfer.
void tftpd::refuse(int code, const sockaddr_in& to) {
    const std::uint8_t packet[5] = {0, tftp::op_error, 0, static_cast<std::uint8_t>(code), 0};
    listener_.send(packet, sizeof packet, &to);
}
