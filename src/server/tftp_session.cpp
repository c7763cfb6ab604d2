#include "tftp_session.h"

#include "tftpd.h"

namespace {

constexpr char send_start_text[] = "Starting to send data blocks...";
constexpr char send_block_text[] = "Sent data block {}!";
constexpr char send_done_text[] = "Finished sending data, total blocks: {}";

} // namespace

tftp_session::tftp_session(tftpd& owner, bool read, net_socket transfer_socket)
    : server(owner), socket(std::move(transfer_socket)), is_read(read), block(read ? 1 : 0) {}

void tftp_session::send_packet(std::int64_t now_us) {
    std::uint8_t* out = packet_.data();
    if (error != tftp::no_error) {
        // Always with an empty message: five bytes.
        tftp::write16(out, tftp::op_error);
        tftp::write16(out + 2, static_cast<std::uint16_t>(error));
        out[4] = 0;
        packet_length_ = 5;
    } else if (!is_read) {
        tftp::write16(out, tftp::op_ack);
        tftp::write16(out + 2, block);
        packet_length_ = tftp::header_size;
    } else {
        // A resend carries the bytes already read for this block.
        if (retries == 0) {
            tftp::write16(out, tftp::op_data);
            tftp::write16(out + 2, block);
            count = std::fread(out + tftp::header_size, 1, tftp::block_size, file.get());
            packet_length_ = tftp::header_size + count;
            if (block == 1) server.log(level_information, send_start_text);
        }
        server.log(level_debug, send_block_text, block);
    }
    // Addressed explicitly: a send to `remote` alone would switch on
    // broadcasting first, one system call more for every block.
    socket.send(packet_.data(), packet_length_, &*socket.remote);
    last_send = now_us;
}

tftp_session::outcome tftp_session::on_data(std::uint16_t number,
                                            std::span<const std::uint8_t> data,
                                            std::int64_t now_us) {
    if (number == block) {
        ++retries;
        send_packet(now_us);
        return outcome::keep;
    }
    if (number != static_cast<std::uint16_t>(block + 1)) return outcome::keep;
    count = data.size();
    const bool last = count < tftp::block_size;
    // The client takes an ACK as the block being safe, so a write that
    // failed, or a last block that did not reach the disk, is not acknowledged.
    if (std::fwrite(data.data(), 1, count, file.get()) != count ||
        (last && std::fflush(file.get()) != 0)) {
        fail(tftp::disk_full, now_us);
        return outcome::keep;
    }
    ++block;
    retries = 0;
    send_packet(now_us);
    return last ? outcome::done : outcome::keep;
}

tftp_session::outcome tftp_session::on_ack(std::uint16_t number, std::int64_t now_us) {
    if (number != block) {
        fail(tftp::unknown_transfer, now_us);
        return outcome::keep;
    }
    if (count < tftp::block_size) {
        server.log(level_information, send_done_text, block);
        return outcome::done;
    }
    retries = 0;
    ++block;
    send_packet(now_us);
    return outcome::keep;
}

void tftp_session::fail(int code, std::int64_t now_us) {
    error = code;
    send_packet(now_us);
}
