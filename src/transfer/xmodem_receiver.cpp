#include "xmodem_receiver.h"

#include "xmodem_block.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace xmodem;

xmodem_receiver::xmodem_receiver(std::string target, variant kind)
    : target_(std::move(target)), kind_(kind), crc_(kind != variant::xmodem_sum),
      awaiting_header_(kind == variant::ymodem) {}

void xmodem_receiver::start(transfer_time now) {
    if (kind_ != variant::ymodem) {
        file_.reset(std::fopen(target_.c_str(), "wb"));
        if (!file_) {
            fail(target_ + ": " + std::strerror(errno));
            return;
        }
        begin_file(target_, 0);
    }
    request(now);
}

// 'C' or NAK: the first block, or after YMODEM's block 0 the data.
void xmodem_receiver::request(transfer_time now) {
    if (kind_ == variant::xmodem_crc && !started_ && requests_ >= 3) crc_ = false;
    send_byte(crc_ ? CRC_REQUEST : NAK);
    ++requests_;
    deadline_ = now + request_interval;
}

void xmodem_receiver::receive(std::span<const char> bytes, transfer_time now) {
    for (const char c : bytes) {
        if (finished()) return;
        on_byte(static_cast<unsigned char>(c), now);
    }
}

void xmodem_receiver::on_byte(unsigned char byte, transfer_time now) {
    if (!packet_.empty()) {
        packet_.push_back(static_cast<char>(byte));
        deadline_ = now + byte_wait;
        if (packet_.size() == packet_size_) on_block(now);
        return;
    }
    if (byte == CAN) {
        if (++cans_ >= 2) fail("the sender cancelled");
        return;
    }
    cans_ = 0;
    if (byte == SOH || byte == STX) {
        packet_.push_back(static_cast<char>(byte));
        packet_size_ = 3 + (byte == STX ? long_block : short_block) + (crc_ ? 2 : 1);
        deadline_ = now + byte_wait;
    } else if (byte == EOT && !awaiting_header_) {
        on_eot(now);
    }
    // Anything else between blocks is line noise.
}

void xmodem_receiver::on_block(transfer_time now) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(packet_.data());
    const std::size_t size = packet_size_ - 3 - (crc_ ? 2 : 1);
    const std::uint8_t number = bytes[1];
    const bool intact = bytes[1] + bytes[2] == 0xFF &&
                        check_block(std::span(bytes + 3, size),
                                    std::span(bytes + 3 + size, packet_size_ - 3 - size), crc_);
    const std::string block = std::move(packet_);
    packet_.clear();
    if (!intact) {
        reject(now);
        return;
    }
    started_ = true;
    moved(block.size());
    const std::span<const char> data(block.data() + 3, size);
    if (awaiting_header_ && number == 0) {
        if (on_header(data)) {
            ack(now);
            if (!finished()) request(now);
        }
        return;
    }
    if (number == expected_) {
        take_data(data);
        if (finished()) return;
        ++expected_;
        ack(now);
    } else if (number == static_cast<std::uint8_t>(expected_ - 1)) {
        ack(now); // our ACK was lost: the sender repeats the block
    } else {
        fail("blocks out of sequence");
        cancel();
    }
}

// Block 0: "name\0size mtime mode..."; an empty name ends the batch.
bool xmodem_receiver::on_header(std::span<const char> data) {
    const std::string offered(data.data(), strnlen(data.data(), data.size()));
    if (offered.empty()) {
        succeed();
        send_byte(ACK);
        return false;
    }
    const std::string name = safe_file_name(offered);
    if (name.empty()) {
        fail("the sender offered no usable file name");
        cancel();
        return false;
    }
    size_.reset();
    const std::size_t info = offered.size() + 1;
    if (info < data.size() && data[info] >= '0' && data[info] <= '9')
        size_ = std::strtoull(data.data() + info, nullptr, 10);
    std::string error;
    target_file target = open_target(target_, name, 0, error);
    if (!target.file) {
        fail(error);
        cancel();
        return false;
    }
    file_ = std::move(target.file);
    written_ = 0;
    eots_ = 0;
    expected_ = 1;
    awaiting_header_ = false;
    begin_file(name, size_.value_or(0));
    return true;
}

void xmodem_receiver::take_data(std::span<const char> data) {
    if (kind_ != variant::ymodem) {
        flush_held(false);
        held_.assign(data.data(), data.size());
        return;
    }
    std::size_t count = data.size();
    if (size_) count = static_cast<std::size_t>(std::min<std::uint64_t>(count, *size_ - written_));
    if (std::fwrite(data.data(), 1, count, file_.get()) != count) {
        fail("writing the file failed");
        cancel();
        return;
    }
    written_ += count;
    advance(written_);
}

void xmodem_receiver::flush_held(bool last) {
    std::size_t count = held_.size();
    if (last)
        while (count > 0 && static_cast<unsigned char>(held_[count - 1]) == SUB)
            --count;
    if (count > 0 && std::fwrite(held_.data(), 1, count, file_.get()) != count) {
        fail("writing the file failed");
        cancel();
        return;
    }
    written_ += count;
    held_.clear();
    advance(written_);
}

void xmodem_receiver::on_eot(transfer_time now) {
    // YMODEM asks for the EOT twice, so a stray one is not taken for the end.
    if (kind_ == variant::ymodem && ++eots_ == 1) {
        send_byte(NAK);
        deadline_ = now + block_wait;
        return;
    }
    if (kind_ != variant::ymodem) flush_held(true);
    if (finished()) return;
    if (std::fflush(file_.get()) != 0) {
        fail("writing the file failed");
        return;
    }
    file_.reset();
    end_file();
    send_byte(ACK);
    if (kind_ != variant::ymodem) {
        succeed();
        return;
    }
    awaiting_header_ = true;
    expected_ = 1;
    requests_ = 0;
    request(now);
}

void xmodem_receiver::ack(transfer_time now) {
    errors_ = 0;
    send_byte(ACK);
    deadline_ = now + block_wait;
}

void xmodem_receiver::reject(transfer_time now) {
    if (++errors_ > retries) {
        fail("too many damaged blocks");
        cancel();
        return;
    }
    send_byte(NAK);
    deadline_ = now + block_wait;
}

void xmodem_receiver::on_tick(transfer_time now) {
    if (now < deadline_) return;
    if (!packet_.empty()) {
        packet_.clear(); // a block cut short
        reject(now);
    } else if (!started_ || (awaiting_header_ && kind_ == variant::ymodem)) {
        if (requests_ >= start_requests)
            fail("the sender did not start");
        else
            request(now);
    } else {
        reject(now);
    }
}
