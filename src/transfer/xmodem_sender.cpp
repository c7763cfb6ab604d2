#include "xmodem_sender.h"

#include "xmodem_block.h"

#include <array>
#include <cinttypes>
#include <cstdio>

using namespace xmodem;

xmodem_sender::xmodem_sender(std::vector<std::string> paths, variant kind)
    : paths_(std::move(paths)), kind_(kind) {}

void xmodem_sender::start(transfer_time now) {
    deadline_ = now + start_wait;
    if (kind_ == variant::ymodem) {
        phase_ = phase::header;
        if (!open_next()) phase_ = phase::last_header;
    } else if (!open_next()) {
        if (state() == transfer_state::running) fail("no file to send");
    }
}

bool xmodem_sender::open_next() {
    if (next_path_ >= paths_.size()) return false;
    std::string error;
    source_ = open_source(paths_[next_path_++], error);
    if (!source_.file) {
        fail(error);
        return false;
    }
    begin_file(source_.name, source_.size);
    position_ = 0;
    block_data_ = 0;
    number_ = 1;
    return true;
}

void xmodem_sender::receive(std::span<const char> bytes, transfer_time now) {
    for (const char c : bytes) {
        if (finished()) return;
        on_byte(static_cast<unsigned char>(c), now);
    }
}

void xmodem_sender::on_byte(unsigned char byte, transfer_time now) {
    if (byte == CAN) {
        if (++cans_ >= 2) fail("the receiver cancelled");
        return;
    }
    cans_ = 0;
    if (awaiting_start_) {
        if (byte == CRC_REQUEST)
            on_start_request(true, now);
        else if (byte == NAK && kind_ != variant::ymodem)
            on_start_request(false, now);
        return;
    }
    if (byte == ACK) {
        on_ack(now);
    } else if (byte == CRC_REQUEST && phase_ == phase::eot && kind_ == variant::ymodem) {
        // The receiver took the EOT and asks for the next file, its ACK lost.
        on_ack(now);
        on_start_request(true, now);
    } else if (byte == NAK ||
               (byte == CRC_REQUEST && phase_ != phase::data && phase_ != phase::eot)) {
        resend(now, turnaround);
    }
}

void xmodem_sender::on_start_request(bool crc, transfer_time now) {
    awaiting_start_ = false;
    crc_ = crc;
    if (phase_ == phase::header || phase_ == phase::last_header)
        send_header(now, settle);
    else
        send_data_block(now, settle);
}

void xmodem_sender::on_ack(transfer_time now) {
    attempts_ = 0;
    switch (phase_) {
    case phase::header:
        // The receiver asks for the data with another 'C'.
        phase_ = phase::data;
        awaiting_start_ = true;
        deadline_ = now + ack_wait;
        break;
    case phase::data:
        position_ += block_data_;
        moved(block_.size());
        advance(position_);
        ++number_;
        send_data_block(now);
        break;
    case phase::eot:
        source_.file.reset();
        end_file();
        if (kind_ != variant::ymodem) {
            succeed();
            return;
        }
        phase_ = open_next() ? phase::header : phase::last_header;
        awaiting_start_ = true;
        deadline_ = now + ack_wait;
        break;
    case phase::last_header: succeed(); break;
    }
}

void xmodem_sender::send_block(std::string block, transfer_time now, transfer_duration wait) {
    block_ = std::move(block);
    if (wait <= transfer_duration::zero()) {
        transmit(now);
        return;
    }
    held_ = true;
    deadline_ = now + wait;
}

void xmodem_sender::transmit(transfer_time now) {
    held_ = false;
    send(block_);
    const bool closing = phase_ == phase::eot || phase_ == phase::last_header;
    deadline_ = now + (closing ? closing_wait : ack_wait);
}

void xmodem_sender::send_data_block(transfer_time now, transfer_duration wait) {
    if (position_ >= source_.size) {
        phase_ = phase::eot;
        send_block(std::string(1, static_cast<char>(EOT)), now, settle);
        return;
    }
    const std::uint64_t left = source_.size - position_;
    const std::size_t size =
        (kind_ != variant::xmodem && left > short_block) ? long_block : short_block;
    std::array<char, long_block> data;
    block_data_ = read_at(source_.file.get(), position_, std::span(data.data(), size));
    if (block_data_ == 0) {
        fail(source_.name + ": read failed");
        return;
    }
    send_block(make_block(number_, std::span(data.data(), block_data_), size, crc_), now, wait);
}

// Block 0: the name, a NUL, then size, time and mode; an empty name ends the batch.
void xmodem_sender::send_header(transfer_time now, transfer_duration wait) {
    std::string info;
    if (phase_ == phase::header) {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, "%" PRIu64 " %llo %o", source_.size,
                      static_cast<unsigned long long>(source_.mtime), source_.mode);
        info = source_.name + '\0' + numbers;
    }
    const std::size_t size = info.size() < short_block ? short_block : long_block;
    send_block(make_block(0, info, size, true, '\0'), now, wait);
}

void xmodem_sender::resend(transfer_time now, transfer_duration wait) {
    if (++attempts_ > retries) {
        fail("the receiver does not acknowledge");
        return;
    }
    send_block(block_, now, wait);
}

void xmodem_sender::on_tick(transfer_time now) {
    if (now < deadline_) return;
    if (held_) {
        transmit(now);
        return;
    }
    if (awaiting_start_) {
        fail("the receiver did not start");
        return;
    }
    // Every block was acknowledged, and a receiver that has what it needs
    // may leave without its last answer reaching us (lrzsz's rx and rb
    // drop it as they restore their terminal): silence after the closing
    // frame ends the transfer as done. A NAK still has it sent again.
    if (phase_ == phase::eot || phase_ == phase::last_header) {
        on_ack(now);
        return;
    }
    resend(now, transfer_duration::zero());
}
