#include "tftp_session.h"

#include "tftpd.h"

#include <algorithm>

namespace {

constexpr char send_start_text[] = "Starting to send data blocks...";
constexpr char send_block_text[] = "Sent data block {}!";
constexpr char send_done_text[] = "Finished sending data, total blocks: {}";

} // namespace

tftp_session::tftp_session(tftpd& owner, bool read, net_socket transfer_socket)
    : server(owner), socket(std::move(transfer_socket)), is_read(read),
      packet_(tftp::header_size + tftp::block_size) {}

void tftp_session::set_options(tftp::transfer_options options) {
    options_ = std::move(options);
    oack_pending_ = !options_.oack.empty();
    packet_.resize(tftp::header_size + options_.block_size);
}

void tftp_session::send(std::span<const std::uint8_t> packet, std::int64_t now_us) {
    // Addressed explicitly: a send to `remote` alone would switch on
    // broadcasting first, one system call more for every block.
    socket.send(packet.data(), packet.size(), &*socket.remote);
    last_send = now_us;
}

void tftp_session::send_packet(std::int64_t now_us) {
    std::uint8_t* out = packet_.data();
    if (error != tftp::no_error) {
        // Always with an empty message: five bytes.
        tftp::write16(out, tftp::op_error);
        tftp::write16(out + 2, static_cast<std::uint16_t>(error));
        out[4] = 0;
        send({out, 5}, now_us);
    } else if (oack_pending_) {
        send(options_.oack, now_us);
    } else if (!is_read) {
        tftp::write16(out, tftp::op_ack);
        tftp::write16(out + 2, received_);
        send({out, tftp::header_size}, now_us);
    } else {
        send_window(now_us);
    }
}

// The blocks after the last one acknowledged, as many as the window holds,
// up to the final one.
void tftp_session::send_window(std::int64_t now_us) {
    for (std::uint64_t block = acked_ + 1; block <= acked_ + options_.window; ++block) {
        if (last_ && block > *last_) break;
        send_block(block);
    }
    last_send = now_us;
}

void tftp_session::send_block(std::uint64_t block) {
    // A resend reads its block again from where it lies in the file.
    if (block != file_block_ &&
        std::fseek(file.get(), static_cast<long>((block - 1) * options_.block_size), SEEK_SET) != 0)
        return;
    const std::size_t count =
        std::fread(packet_.data() + tftp::header_size, 1, options_.block_size, file.get());
    file_block_ = block + 1;
    if (count < options_.block_size) last_ = block;
    const auto number = static_cast<std::uint16_t>(block);
    tftp::write16(packet_.data(), tftp::op_data);
    tftp::write16(packet_.data() + 2, number);
    if (block == 1 && sent_ == 0) server.log(level_information, send_start_text);
    server.log(level_debug, send_block_text, number);
    sent_ = std::max(sent_, block);
    socket.send(packet_.data(), tftp::header_size + count, &*socket.remote);
}

tftp_session::outcome tftp_session::on_data(std::uint16_t number,
                                            std::span<const std::uint8_t> data,
                                            std::int64_t now_us) {
    // DATA 1 is the client's answer to the OACK.
    if (oack_pending_ && number == 1) oack_pending_ = false;
    if (oack_pending_ || data.size() > options_.block_size) return outcome::keep;
    if (number == received_) {
        ++retries;
        send_packet(now_us);
        return outcome::keep;
    }
    if (number != static_cast<std::uint16_t>(received_ + 1)) return outcome::keep;
    const bool last = data.size() < options_.block_size;
    // The client takes an ACK as the block being safe, so a write that
    // failed, or a last block that did not reach the disk, is not acknowledged.
    if (std::fwrite(data.data(), 1, data.size(), file.get()) != data.size() ||
        (last && std::fflush(file.get()) != 0)) {
        fail(tftp::disk_full, now_us);
        return outcome::keep;
    }
    ++received_;
    retries = 0;
    send_packet(now_us);
    return last ? outcome::done : outcome::keep;
}

tftp_session::outcome tftp_session::on_ack(std::uint16_t number, std::int64_t now_us) {
    if (oack_pending_) {
        // ACK 0 takes the options; the data follows.
        if (number != 0) {
            fail(tftp::unknown_transfer, now_us);
            return outcome::keep;
        }
        oack_pending_ = false;
        retries = 0;
        send_window(now_us);
        return outcome::keep;
    }
    const auto ahead = static_cast<std::uint16_t>(number - static_cast<std::uint16_t>(acked_));
    // A repeated ACK leaves resending to the time-out, so that a late
    // duplicate cannot double every following block.
    if (ahead == 0) return outcome::keep;
    if (ahead > sent_ - acked_) {
        fail(tftp::unknown_transfer, now_us);
        return outcome::keep;
    }
    acked_ += ahead;
    if (last_ && acked_ >= *last_) {
        server.log(level_information, send_done_text, acked_);
        return outcome::done;
    }
    retries = 0;
    send_window(now_us);
    return outcome::keep;
}

void tftp_session::fail(int code, std::int64_t now_us) {
    error = code;
    send_packet(now_us);
}
