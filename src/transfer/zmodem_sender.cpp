#include "zmodem_sender.h"

#include "transfer_crc.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>

using namespace zmodem;

zmodem_sender::zmodem_sender(std::vector<std::string> paths) : paths_(std::move(paths)) {}

void zmodem_sender::start(transfer_time now) {
    // "rz\r" starts a receiver on a remote shell that does not start one by itself.
    send("rz\r");
    send_header(hex_header(position_header(ZRQINIT, 0)), now);
}

void zmodem_sender::send_header(std::string header, transfer_time now) {
    last_header_ = std::move(header);
    send(last_header_);
    deadline_ = now + wait;
}

void zmodem_sender::receive(std::span<const char> bytes, transfer_time now) {
    for (const char c : bytes) {
        if (finished()) return;
        switch (reader_.feed(static_cast<unsigned char>(c))) {
        case reader::event::got_header: on_header(reader_.frame(), now); break;
        case reader::event::cancelled: fail("the receiver cancelled"); break;
        default: break; // a damaged header is repeated by the receiver
        }
    }
}

void zmodem_sender::on_header(const header& frame, transfer_time now) {
    switch (frame.type) {
    case ZRINIT:
        if (phase_ == phase::init) {
            const std::uint8_t flags = frame.data[ZF0];
            crc32_ = (flags & CANFC32) != 0;
            escape_.control = (flags & ESCCTL) != 0;
            receiver_buffer_ = frame.data[0] | (frame.data[1] << 8);
            offer_next(now);
        } else if (phase_ == phase::ended_file) {
            source_.file.reset();
            end_file();
            offer_next(now);
        }
        // While offered: a ZRINIT sent before ours arrived; a lost offer
        // goes again after the time-out.
        break;
    case ZRPOS:
        if (!source_.file || phase_ == phase::finishing) break;
        if (phase_ != phase::offered && ++repositions_ > retries * 4) {
            fail("the line keeps damaging the data");
            cancel();
            return;
        }
        stream_from(frame.position(), now);
        break;
    case ZACK:
        if (phase_ == phase::awaiting_ack && frame.position() == position_) {
            unacknowledged_ = 0;
            stream_from(position_, now);
        }
        break;
    case ZSKIP:
        if (phase_ == phase::offered || phase_ == phase::streaming) {
            source_.file.reset();
            offer_next(now);
        }
        break;
    case ZCRC:
        if (phase_ == phase::offered) send_file_crc(now);
        break;
    case ZNAK: send(last_header_); break;
    case ZFIN:
        if (phase_ == phase::finishing) {
            send("OO");
            succeed();
        }
        break;
    case ZABORT:
    case ZFERR:
    case ZCAN: fail("the receiver gave up"); break;
    default: break;
    }
}

// ZFILE with "name\0size mtime mode 0 files-left bytes-left\0", or ZFIN
// when all are sent.
void zmodem_sender::offer_next(transfer_time now) {
    attempts_ = 0;
    if (next_path_ >= paths_.size()) {
        phase_ = phase::finishing;
        send_header(hex_header(position_header(ZFIN, 0)), now);
        return;
    }
    std::string error;
    source_ = open_source(paths_[next_path_++], error);
    if (!source_.file) {
        fail(error);
        cancel();
        return;
    }
    begin_file(source_.name, source_.size);
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%" PRIu64 " %llo %o 0 %zu", source_.size,
                  static_cast<unsigned long long>(source_.mtime), source_.mode,
                  paths_.size() - next_path_ + 1);
    std::string info = source_.name + '\0' + numbers + '\0';
    header offer = position_header(ZFILE, 0);
    offer.data[ZF0] = 1; // ZCBIN: binary, no line-ending conversion
    phase_ = phase::offered;
    send_header(binary_header(offer, crc32_, escape_) + subpacket(info, ZCRCW, crc32_, escape_),
                now);
}

// What the receiver has not yet seen and will see, the old stream dropped.
void zmodem_sender::stream_from(std::uint64_t position, transfer_time now) {
    drop_output();
    position_ = std::min(position, source_.size);
    advance(position_);
    phase_ = phase::streaming;
    send(binary_header(position_header(ZDATA, position_), crc32_, escape_));
    deadline_ = now + wait;
    fill(now);
}

void zmodem_sender::fill(transfer_time now) {
    std::array<char, block> data;
    while (phase_ == phase::streaming && output_size() < output_low) {
        const std::size_t count =
            position_ < source_.size ? read_at(source_.file.get(), position_, data) : 0;
        if (count == 0) {
            // The file's end: close the frame, then tell where it ended.
            send(subpacket({}, ZCRCE, crc32_, escape_));
            phase_ = phase::ended_file;
            send_header(binary_header(position_header(ZEOF, position_), crc32_, escape_), now);
            return;
        }
        position_ += count;
        unacknowledged_ += count;
        moved(count);
        const bool window_full = receiver_buffer_ > 0 && unacknowledged_ + block > receiver_buffer_;
        send(
            subpacket(std::span(data.data(), count), window_full ? ZCRCW : ZCRCG, crc32_, escape_));
        if (window_full) {
            phase_ = phase::awaiting_ack;
            deadline_ = now + wait;
        }
    }
}

void zmodem_sender::send_file_crc(transfer_time now) {
    std::uint32_t crc = 0xFFFFFFFFu;
    std::array<char, 8192> data;
    for (std::uint64_t at = 0; at < source_.size;) {
        const std::size_t count = read_at(source_.file.get(), at, data);
        if (count == 0) break;
        for (std::size_t i = 0; i < count; ++i)
            crc = crc32_update(crc, static_cast<std::uint8_t>(data[i]));
        at += count;
    }
    send_header(hex_header(position_header(ZCRC, ~crc)), now);
}

void zmodem_sender::on_tick(transfer_time now) {
    if (phase_ == phase::streaming) {
        fill(now);
        deadline_ = now + wait; // a streaming sender waits for nobody
        return;
    }
    if (now < deadline_) return;
    if (++attempts_ > retries) {
        fail("the receiver does not answer");
        cancel();
        return;
    }
    if (phase_ == phase::awaiting_ack)
        stream_from(position_, now); // ask again with ZCRCW's header lost
    else
        send(last_header_);
    deadline_ = now + wait;
}
