#include "zmodem_receiver.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace zmodem;

zmodem_receiver::zmodem_receiver(std::string folder) : folder_(std::move(folder)) {}

void zmodem_receiver::start(transfer_time now) {
    invite(now);
}

void zmodem_receiver::invite(transfer_time now) {
    phase_ = phase::idle;
    send_header(hex_header(flags_header(ZRINIT, CANFDX | CANOVIO | CANFC32)), now);
}

void zmodem_receiver::send_header(const std::string& header, transfer_time now) {
    last_header_ = header;
    send(header);
    deadline_ = now + wait;
}

void zmodem_receiver::ask_from(std::uint64_t position, transfer_time now) {
    phase_ = phase::skipping;
    send_header(hex_header(position_header(ZRPOS, position)), now);
}

void zmodem_receiver::receive(std::span<const char> bytes, transfer_time now) {
    for (const char c : bytes) {
        if (finished()) return;
        if (phase_ == phase::closing) {
            if (c == 'O' && ++overs_ == 2) succeed();
            continue;
        }
        switch (reader_.feed(static_cast<unsigned char>(c))) {
        case reader::event::none: break;
        case reader::event::got_header:
            attempts_ = 0;
            on_header(reader_.frame(), now);
            break;
        case reader::event::got_data:
            attempts_ = 0;
            on_data(now);
            break;
        case reader::event::bad_header:
        case reader::event::bad_data: on_damage(now); break;
        case reader::event::cancelled: fail("the sender cancelled"); break;
        }
    }
}

void zmodem_receiver::on_header(const header& frame, transfer_time now) {
    switch (frame.type) {
    case ZRQINIT:
        if (!file_) invite(now);
        break;
    case ZSINIT: phase_ = phase::session_info; break;
    case ZFILE: phase_ = phase::file_info; break;
    case ZDATA:
        if (!file_) break;
        if (frame.position() == offset_)
            phase_ = phase::data;
        else
            ask_from(offset_, now);
        deadline_ = now + wait;
        break;
    case ZEOF:
        // A ZEOF that does not match what we hold is from before a ZRPOS.
        if (file_ && frame.position() == offset_) close_file(offset_, now);
        break;
    case ZFIN:
        phase_ = phase::closing;
        send_header(hex_header(position_header(ZFIN, 0)), now);
        deadline_ = now + std::chrono::seconds(1);
        break;
    case ZNAK: send(last_header_); break;
    case ZCOMMAND:
        // Never run what a peer asks for; the data that follows is dropped.
        phase_ = phase::skipping;
        send_header(hex_header(position_header(ZCOMPL, 1)), now);
        break;
    case ZFREECNT: send_header(hex_header(position_header(ZACK, 0)), now); break;
    case ZABORT:
    case ZCAN:
    case ZFERR: fail("the sender gave up"); break;
    default: break;
    }
}

void zmodem_receiver::on_data(transfer_time now) {
    switch (phase_) {
    case phase::session_info:
        phase_ = phase::idle;
        send_header(hex_header(position_header(ZACK, 1)), now);
        return;
    case phase::file_info: open_file(now); return;
    case phase::data: break;
    default: return;
    }
    const std::string& data = reader_.data();
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file_.get()) != data.size()) {
        fail(path_ + ": writing failed");
        send(hex_header(position_header(ZFERR, 0)));
        cancel();
        return;
    }
    offset_ += data.size();
    errors_ = 0;
    moved(data.size());
    advance(offset_);
    deadline_ = now + wait;
    const unsigned char end = reader_.end();
    if (end == ZCRCQ || end == ZCRCW) send(hex_header(position_header(ZACK, offset_)));
}

// ZFILE's data: "name\0size mtime mode ...", numbers in decimal, octal, octal.
void zmodem_receiver::open_file(transfer_time now) {
    const std::string& info = reader_.data();
    const std::string offered(info.c_str());
    const std::string name = safe_file_name(offered);
    if (file_ && name == offered_name_) {
        ask_from(offset_, now); // the same offer again: our ZRPOS was lost
        return;
    }
    file_.reset(); // a new offer without ZEOF: what came of the old file stays
    offered_name_ = name;
    if (name.empty()) {
        phase_ = phase::idle;
        send_header(hex_header(position_header(ZSKIP, 0)), now);
        return;
    }
    std::uint64_t size = 0;
    mtime_ = 0;
    if (offered.size() + 1 < info.size()) {
        const char* numbers = info.c_str() + offered.size() + 1;
        char* end = nullptr;
        size = std::strtoull(numbers, &end, 10);
        if (end) mtime_ = static_cast<std::int64_t>(std::strtoull(end, nullptr, 8));
    }
    std::string error;
    target_file target = open_target(folder_, name, size, error);
    if (!target.file) {
        fail(error);
        send(hex_header(position_header(ZFERR, 0)));
        cancel();
        return;
    }
    file_ = std::move(target.file);
    path_ = target.path;
    offset_ = target.offset;
    begin_file(std::filesystem::path(path_).filename().string(), size, offset_);
    ask_from(offset_, now);
}

void zmodem_receiver::close_file(std::uint64_t position, transfer_time now) {
    const bool written = std::fflush(file_.get()) == 0;
    file_.reset();
    if (!written) {
        fail(path_ + ": writing failed");
        cancel();
        return;
    }
    if (mtime_ > 0) {
        std::error_code ignored;
        const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(mtime_));
        std::filesystem::last_write_time(path_, std::chrono::file_clock::from_sys(when), ignored);
    }
    advance(position);
    end_file();
    invite(now);
}

// Data cut or damaged: ask again from the last good byte. A damaged header
// outside a file is answered with the last header we sent.
void zmodem_receiver::on_damage(transfer_time now) {
    if (++errors_ > retries * 2) {
        fail("too many damaged frames");
        cancel();
        return;
    }
    if (file_)
        ask_from(offset_, now);
    else if (phase_ != phase::closing)
        send(last_header_);
}

void zmodem_receiver::on_tick(transfer_time now) {
    if (now < deadline_) return;
    if (phase_ == phase::closing) {
        succeed(); // the "OO" is a courtesy
        return;
    }
    if (++attempts_ > retries) {
        fail("the sender does not answer");
        cancel();
        return;
    }
    send(last_header_);
    deadline_ = now + wait;
}
