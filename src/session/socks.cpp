#include "socks.h"

#include <arpa/inet.h>
#include <cstring>

namespace {

// A user id or host name longer than this is no client we can serve.
constexpr std::size_t name_limit = 255;

constexpr char socks4_granted = 0x5A, socks4_rejected = 0x5B;
constexpr char socks5_ok = 0x00, socks5_refused = 0x05, socks5_bad_command = 0x07,
               socks5_bad_address = 0x08;
constexpr char no_authentication = 0x00, no_acceptable_method = static_cast<char>(0xFF);

std::uint8_t byte_at(const std::string& bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

std::string socks4_reply(char code) {
    return std::string{0, code} + std::string(6, '\0');
}

std::string socks5_reply(char code) {
    return std::string{5, code, 0, 1} + std::string(6, '\0');
}

} // namespace

socks_handshake::step socks_handshake::feed(std::string_view bytes) {
    buffer_.append(bytes);
    step result;
    while (result.next == outcome::more) {
        step part;
        if (phase_ == phase::greeting) {
            if (buffer_.empty()) break;
            version_ = byte_at(buffer_, 0);
            if (version_ == 4)
                part = read_socks4();
            else if (version_ == 5)
                part = read_socks5_greeting();
            else
                part = {outcome::refuse, {}};
        } else if (phase_ == phase::socks5_request) {
            part = read_socks5_request();
        } else {
            break;
        }
        result.next = part.next;
        result.reply += part.reply;
        if (part.next == outcome::more && part.reply.empty()) break; // needs more bytes
    }
    return result;
}

// VER CMD PORT(2) IP(4) USERID NUL, and for SOCKS4a, whose IP is 0.0.0.x
// with x not 0, the host name NUL after it.
socks_handshake::step socks_handshake::read_socks4() {
    if (buffer_.size() < 8) return {};
    const std::size_t user_end = buffer_.find('\0', 8);
    if (user_end == std::string::npos)
        return buffer_.size() > 8 + name_limit
                   ? step{outcome::refuse, socks4_reply(socks4_rejected)}
                   : step{};
    std::size_t end = user_end + 1;
    const bool socks4a = byte_at(buffer_, 4) == 0 && byte_at(buffer_, 5) == 0 &&
                         byte_at(buffer_, 6) == 0 && byte_at(buffer_, 7) != 0;
    if (socks4a) {
        const std::size_t name_end = buffer_.find('\0', end);
        if (name_end == std::string::npos)
            return buffer_.size() - end > name_limit
                       ? step{outcome::refuse, socks4_reply(socks4_rejected)}
                       : step{};
        host_ = buffer_.substr(end, name_end - end);
        end = name_end + 1;
    } else {
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, buffer_.data() + 4, text, sizeof text);
        host_ = text;
    }
    port_ = static_cast<std::uint16_t>(byte_at(buffer_, 2) << 8 | byte_at(buffer_, 3));
    const bool connect = byte_at(buffer_, 1) == 1 && !host_.empty();
    return consume(end, connect ? step{outcome::connect, {}}
                                : step{outcome::refuse, socks4_reply(socks4_rejected)});
}

// VER NMETHODS METHODS...: only "no authentication" is offered.
socks_handshake::step socks_handshake::read_socks5_greeting() {
    if (buffer_.size() < 2) return {};
    const std::size_t length = 2 + byte_at(buffer_, 1);
    if (buffer_.size() < length) return {};
    if (buffer_.find(no_authentication, 2) >= length)
        return consume(length, {outcome::refuse, {5, no_acceptable_method}});
    phase_ = phase::socks5_request;
    return consume(length, {outcome::more, {5, no_authentication}});
}

// VER CMD RSV ATYP ADDR PORT(2), ADDR an IPv4 address, a length and a
// name, or an IPv6 address.
socks_handshake::step socks_handshake::read_socks5_request() {
    if (buffer_.size() < 4) return {};
    std::size_t address_length = 0;
    switch (byte_at(buffer_, 3)) {
    case 1: address_length = 4; break;
    case 3:
        if (buffer_.size() < 5) return {};
        address_length = 1 + byte_at(buffer_, 4);
        break;
    case 4: address_length = 16; break;
    default: return consume(buffer_.size(), {outcome::refuse, socks5_reply(socks5_bad_address)});
    }
    const std::size_t length = 4 + address_length + 2;
    if (buffer_.size() < length) return {};
    if (byte_at(buffer_, 0) != 5 || byte_at(buffer_, 1) != 1)
        return consume(length, {outcome::refuse, socks5_reply(socks5_bad_command)});
    const char* address = buffer_.data() + 4;
    if (byte_at(buffer_, 3) == 3) {
        host_.assign(address + 1, address_length - 1);
    } else {
        char text[INET6_ADDRSTRLEN];
        inet_ntop(address_length == 4 ? AF_INET : AF_INET6, address, text, sizeof text);
        host_ = text;
    }
    port_ = static_cast<std::uint16_t>(byte_at(buffer_, length - 2) << 8 |
                                       byte_at(buffer_, length - 1));
    if (host_.empty() || host_.find('\0') != std::string::npos)
        return consume(length, {outcome::refuse, socks5_reply(socks5_bad_address)});
    return consume(length, {outcome::connect, {}});
}

socks_handshake::step socks_handshake::consume(std::size_t length, step result) {
    buffer_.erase(0, length);
    if (result.next != outcome::more) phase_ = phase::done;
    return result;
}

std::string socks_handshake::granted() const {
    return version_ == 4 ? socks4_reply(socks4_granted) : socks5_reply(socks5_ok);
}

std::string socks_handshake::failed() const {
    return version_ == 4 ? socks4_reply(socks4_rejected) : socks5_reply(socks5_refused);
}
