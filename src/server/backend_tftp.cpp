#include "backend_tftp.h"

#include "tftp_options.h"
#include "tftp_packet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace maotai {

namespace {

constexpr std::size_t max_request = 1500;
constexpr std::size_t max_packet = ::tftp::header_size + tftp::asked_block_size;

void append_text(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

bool tftp::open(bool for_write) {
    const url& where = address();
    socket_.set_breaker(breaker());
    if (!socket_.create(net_socket::datagram, where.host.c_str(), where.port)) {
        set_error(error_tftp_socket);
        return false;
    }
    std::vector<std::uint8_t> request(2);
    ::tftp::write16(request.data(), for_write ? ::tftp::op_wrq : ::tftp::op_rrq);
    append_text(request, where.path);
    append_text(request, "octet");
    append_text(request, "blksize");
    append_text(request, std::to_string(asked_block_size));
    if (request.size() > max_request) {
        set_error(error_tftp_request_size);
        return false;
    }
    if (socket_.send(request.data(), request.size()) != static_cast<int>(request.size())) {
        set_error(error_tftp_send);
        return false;
    }
    block_ = 1;
    std::uint8_t reply[max_request];
    sockaddr_in from{};
    const int count = socket_.receive(reply, sizeof reply, request_limit_ms, &from);
    // The answer has to come from the server asked; the port it answers
    // from is the transfer's, and from then on only that peer is heard.
    const bool from_server = count > 0 && from.sin_addr.s_addr == socket_.remote->sin_addr.s_addr;
    if (!from_server || count < 4 || count > static_cast<int>(max_packet)) {
        set_error(error_tftp_no_reply);
        return false;
    }
    socket_.remote = from;
    if (!socket_.connect_remote()) {
        set_error(error_tftp_no_reply);
        return false;
    }
    const std::span<const std::uint8_t> packet(reply, static_cast<std::size_t>(count));
    const std::uint16_t opcode = ::tftp::read16(packet, 0);
    const std::uint16_t number = ::tftp::read16(packet, 2);
    if (opcode == ::tftp::op_oack) {
        if (!take_oack(packet)) {
            set_error(error_tftp_bad_reply);
            return false;
        }
        // A read acknowledges the OACK as block 0 and then waits for block 1.
        writing_ = for_write;
        block_ = for_write ? 1 : 0;
        length_ = position_ = for_write ? 0 : block_size_;
    } else if (for_write && opcode == ::tftp::op_ack && number == 0) {
        writing_ = true;
    } else if (!for_write && opcode == ::tftp::op_data && number == 1 &&
               packet.size() <= ::tftp::header_size + block_size_) {
        length_ = packet.size() - ::tftp::header_size;
        std::memcpy(data_.data(), reply + ::tftp::header_size, length_);
        position_ = 0;
    } else {
        set_error(opcode == ::tftp::op_error ? error_tftp_error_packet + number
                                             : error_tftp_bad_reply);
        return false;
    }
    return true;
}

// The options the server granted; only a block size no larger than the one
// asked for is taken.
bool tftp::take_oack(std::span<const std::uint8_t> packet) {
    for (const auto& [name, value] : ::tftp::parse_options(packet, 2)) {
        if (!::tftp::option_named(name, "blksize")) continue;
        const std::size_t granted = std::strtoul(std::string(value).c_str(), nullptr, 10);
        if (granted < 8 || granted > asked_block_size) return false;
        block_size_ = granted;
    }
    return true;
}

// An upload ends with the bytes held back, fewer than a block (and none
// when the file filled its last block), which tells the server the file is
// complete.
bool tftp::close() {
    if (writing_) send_block({data_.data(), length_});
    writing_ = false;
    socket_.close();
    return true;
}

bool tftp::send_ack() {
    std::uint8_t ack[4];
    ::tftp::write16(ack, ::tftp::op_ack);
    ::tftp::write16(ack + 2, block_);
    return socket_.send(ack, sizeof ack) == sizeof ack;
}

int tftp::read(void* buffer, std::size_t size) {
    while (true) {
        if (position_ < length_) {
            const std::size_t count = std::min(size, length_ - position_);
            std::memcpy(buffer, data_.data() + position_, count);
            position_ += count;
            return static_cast<int>(count);
        }
        int count = 0;
        std::uint8_t reply[max_packet + 1];
        for (int attempt = 0; attempt < tries && count == 0; ++attempt) {
            if (!send_ack()) return -1;
            if (length_ < block_size_) return 0;
            count = socket_.receive(reply, sizeof reply, block_limit_ms);
        }
        if (count <= 0) return -1;
        // A longer packet would carry more than one block of data.
        if (count < 4 || count > static_cast<int>(::tftp::header_size + block_size_)) return -1;
        const std::span<const std::uint8_t> packet(reply, static_cast<std::size_t>(count));
        const auto next = static_cast<std::uint16_t>(block_ + 1);
        if (::tftp::read16(packet, 0) != ::tftp::op_data || ::tftp::read16(packet, 2) != next)
            return -1;
        length_ = packet.size() - ::tftp::header_size;
        std::memcpy(data_.data(), reply + ::tftp::header_size, length_);
        position_ = 0;
        block_ = next;
    }
}

// DATA with the current block number, resent until its ACK comes.
bool tftp::send_block(std::span<const std::uint8_t> payload) {
    std::uint8_t packet[max_packet];
    ::tftp::write16(packet, ::tftp::op_data);
    ::tftp::write16(packet + 2, block_);
    std::memcpy(packet + ::tftp::header_size, payload.data(), payload.size());
    const int length = static_cast<int>(::tftp::header_size + payload.size());
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (socket_.send(packet, static_cast<std::size_t>(length)) != length) return false;
        std::uint8_t answer[max_packet];
        const int count = socket_.receive(answer, sizeof answer, block_limit_ms);
        if (count == 0) continue;
        const std::span<const std::uint8_t> ack(answer, 4);
        if (count != 4 || ::tftp::read16(ack, 0) != ::tftp::op_ack ||
            ::tftp::read16(ack, 2) != block_)
            return false;
        ++block_;
        return true;
    }
    return false;
}

// Whole blocks go out as they fill; a short block would end the file, so
// the rest waits for the next write or for close().
int tftp::write(const void* data, std::size_t length) {
    if (length == 0) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t done = 0; done < length;) {
        const std::size_t piece = std::min(block_size_ - length_, length - done);
        std::memcpy(data_.data() + length_, bytes + done, piece);
        length_ += piece;
        done += piece;
        if (length_ < block_size_) break;
        if (!send_block({data_.data(), length_})) return -1;
        length_ = 0;
    }
    return static_cast<int>(length);
}

} // namespace maotai
