#include "telnet.h"

#include "platform/debug_log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

// Our side first, then what we accept from the server; every option not
// listed is refused.
constexpr telnet_telopt_t options[] = {
    {TELNET_TELOPT_ECHO, TELNET_WONT, TELNET_DO},
    {TELNET_TELOPT_TTYPE, TELNET_WILL, TELNET_DONT},
    {TELNET_TELOPT_COMPRESS2, TELNET_WONT, TELNET_DO},
    {TELNET_TELOPT_MSSP, TELNET_WONT, TELNET_DO},
    {TELNET_TELOPT_NAWS, TELNET_WILL, TELNET_DONT},
    {-1, 0, 0},
};

std::string error_text(int error) {
    return std::strerror(error);
}

} // namespace

std::string telnet::get_title() const {
    return param_.hostname;
}

void telnet::get_param(protocol_param& param) const {
    param.telnet = param_;
    param.kind = kind_telnet;
}

void telnet::set_param(const protocol_param& param) {
    param_ = param.telnet;
}

int telnet::do_open() {
    if (connect_socket()) {
        state_.reset(telnet_init(options, &telnet::on_event, 0, this));
        if (state_) return 0;
    }
    close();
    return transport_failed;
}

// IPv4, first address only. The name is looked up where a stop can
// abandon it, and the socket is enlisted before connect, so a stop during
// a slow lookup or connect ends either.
bool telnet::connect_socket() {
    breaker_.rearm();
    const platform::lookup_result found =
        breaker_.look_up(param_.hostname, param_.port, SOCK_STREAM);
    if (found.abandoned) return false;
    if (found.addresses.empty()) {
        platform::debug_log("getaddrinfo(" + param_.hostname +
                            ") failed: " + gai_strerror(found.error) + "\n");
        end_with(session_end::cause::name_not_found, param_.hostname);
        return false;
    }
    platform::unique_fd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) {
        platform::debug_log("socket() failed: " + error_text(errno) + "\n");
        return false;
    }
    // Keystrokes go out one by one; Nagle would hold them back for an ACK.
    const int on = 1;
    setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    socket_ = std::move(fd);
    breaker_.enlist(socket_.get());
    const sockaddr_in& peer = platform::ipv4_of(found.addresses.front());
    if (connect(socket_.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        const std::string why = error_text(errno);
        platform::debug_log("connect(" + param_.hostname + ":" + std::to_string(param_.port) +
                            ") failed: " + why + "\n");
        end_with(session_end::cause::connect_failed, param_.hostname, param_.port, why);
        return false;
    }
    return true;
}

void telnet::close() {
    state_.reset();
    breaker_.release(socket_.get());
    socket_.reset();
    pending_.clear();
    outgoing_.clear();
    failed_ = false;
    naws_agreed_ = false;
    sent_size_ = {};
}

void telnet::interrupt() {
    breaker_.break_off();
}

int telnet::read(std::span<char> buffer) {
    if (failed_) return transport_failed;
    output_ = buffer;
    placed_ = 0;
    if (!pending_.empty()) return take_pending();
    pollfd p{socket_.get(), POLLIN, 0};
    const int ready = poll(&p, 1, 0);
    if (ready <= 0) return ready == 0 || errno == EINTR ? 0 : transport_failed;
    received_.resize(buffer.size());
    const ssize_t got = recv(socket_.get(), received_.data(), received_.size(), 0);
    if (got == 0) {
        end_with(session_end::cause::closed_by_peer, param_.hostname);
        return transport_failed;
    }
    if (got < 0) {
        if (errno == EINTR || errno == EAGAIN) return 0;
        const std::string why = error_text(errno);
        platform::debug_log("recv(client) failed: " + why + "\n");
        end_with(session_end::cause::connection_lost, param_.hostname, 0, why);
        return transport_failed;
    }
    telnet_recv(state_.get(), received_.data(), static_cast<std::size_t>(got));
    flush(); // our answers to what the server negotiated
    return static_cast<int>(placed_);
}

// Data that libtelnet inflated (COMPRESS2) can outgrow the buffer; the rest
// waits for the next read instead of being lost.
void telnet::deliver(const char* bytes, std::size_t count) {
    const std::size_t fits = std::min(count, output_.size() - placed_);
    std::copy_n(bytes, fits, output_.data() + placed_);
    placed_ += fits;
    pending_.insert(pending_.end(), bytes + fits, bytes + count);
}

int telnet::take_pending() {
    const std::size_t count = std::min(pending_.size(), output_.size());
    std::copy_n(pending_.begin(), count, output_.begin());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int>(count);
}

int telnet::write(std::span<const char> bytes) {
    if (failed_) return transport_failed;
    telnet_send(state_.get(), bytes.data(), bytes.size());
    flush();
    return failed_ ? transport_failed : static_cast<int>(bytes.size());
}

int telnet::set_size(std::uint16_t rows, std::uint16_t cols) {
    size_ = {rows, cols};
    if (naws_agreed_ && size_ != sent_size_) send_window_size();
    flush();
    return failed_ ? transport_failed : 0;
}

// The server asked for our window size by agreeing to NAWS: it gets the
// size now and after every change, or it would keep a wrong one.
void telnet::send_window_size() {
    if (size_.rows == 0 || size_.cols == 0) return; // not known before the first pass
    const char size[4] = {static_cast<char>(size_.cols >> 8), static_cast<char>(size_.cols),
                          static_cast<char>(size_.rows >> 8), static_cast<char>(size_.rows)};
    telnet_subnegotiation(state_.get(), TELNET_TELOPT_NAWS, size, sizeof size);
    sent_size_ = size_;
}

// TERM names the terminal the user expects; a program started from the
// desktop often has none, then the host's console type stands in.
std::string telnet::terminal_name() const {
    const char* term = std::getenv("TERM");
    return term && *term ? term : terminal_type_;
}

void telnet::on_event(telnet_t*, telnet_event_t* event, void* self) {
    static_cast<telnet*>(self)->handle(*event);
}

void telnet::handle(const telnet_event_t& event) {
    switch (event.type) {
    case TELNET_EV_DATA: deliver(event.data.buffer, event.data.size); break;
    case TELNET_EV_SEND: outgoing_.append(event.data.buffer, event.data.size); break;
    case TELNET_EV_TTYPE:
        if (event.ttype.cmd == TELNET_TTYPE_SEND)
            telnet_ttype_is(state_.get(), terminal_name().c_str());
        break;
    case TELNET_EV_DO:
        if (event.neg.telopt == TELNET_TELOPT_NAWS) {
            naws_agreed_ = true;
            send_window_size();
        }
        break;
    case TELNET_EV_DONT:
        if (event.neg.telopt == TELNET_TELOPT_NAWS) naws_agreed_ = false;
        break;
    case TELNET_EV_ERROR:
        platform::debug_log(std::string("ERROR: ") + event.error.msg + "\n");
        break;
    default: break; // libtelnet keeps the option states itself
    }
}

// libtelnet hands a command over in pieces (IAC SB NAWS, the size, IAC SE);
// they leave in one send, because some servers only understand a command
// that arrives whole, and with TCP_NODELAY every piece would be a packet.
void telnet::flush() {
    send_all(outgoing_.data(), outgoing_.size());
    outgoing_.clear();
}

// MSG_NOSIGNAL: a server that went away must end the session, not the program.
void telnet::send_all(const char* bytes, std::size_t count) {
    while (count > 0 && !failed_) {
        const ssize_t sent = send(socket_.get(), bytes, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            const std::string why = sent < 0 ? error_text(errno) : "send() returned 0";
            platform::debug_log("send() failed: " + why + "\n");
            end_with(session_end::cause::connection_lost, param_.hostname, 0, why);
            failed_ = true;
            return;
        }
        bytes += sent;
        count -= static_cast<std::size_t>(sent);
    }
}

reconnect_mode telnet::reconnect_after(const session_end& end) const {
    using enum session_end::cause;
    const bool dropped =
        end.what == connection_lost || end.what == no_reply || end.what == closed_by_peer;
    return param_.auto_reconnect && dropped ? reconnect_mode::back_off : reconnect_mode::never;
}
