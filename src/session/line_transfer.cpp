#include "line_transfer.h"

#include "transport.h"

bool line_transfer::begin(std::shared_ptr<transfer_engine> engine) {
    std::lock_guard lock(lock_);
    if (mode_ == mode::engine) return false;
    engine_ = std::move(engine);
    mode_ = mode::engine;
    declined_ = false;
    return true;
}

void line_transfer::decline() {
    std::lock_guard lock(lock_);
    if (mode_ == mode::held) declined_ = true;
}

std::shared_ptr<transfer_engine> line_transfer::engine() const {
    std::lock_guard lock(lock_);
    return engine_;
}

bool line_transfer::busy() {
    std::lock_guard lock(lock_);
    return mode_ != mode::terminal;
}

zmodem_start line_transfer::watch(std::span<const char> bytes) {
    if (!autostart_) return zmodem_start::none;
    const zmodem_start seen = detector_.scan(bytes);
    if (seen != zmodem_start::none) {
        std::lock_guard lock(lock_);
        if (mode_ == mode::terminal) mode_ = mode::held;
    }
    return seen;
}

line_transfer::pass_result line_transfer::pass(transport& line, std::span<char> buffer) {
    std::shared_ptr<transfer_engine> engine;
    {
        std::lock_guard lock(lock_);
        if (mode_ == mode::held && declined_) {
            // Eight CANs stop any of the three protocols; the backspaces
            // rub them out where a shell shows them.
            pending_.assign(8, '\x18');
            pending_.append(8, '\x08');
            declined_ = false;
            mode_ = mode::terminal;
        }
        if (mode_ == mode::engine) engine = engine_;
    }
    const auto now = transfer_clock::now();
    if (engine) {
        if (!started_) {
            started_ = true;
            engine->start(now);
        }
        engine->tick(now);
        pending_ += engine->take_output();
    }
    bool moved = false;
    if (!pending_.empty()) {
        const std::size_t size = std::min(pending_.size(), write_chunk);
        const int written = line.write({pending_.data(), size});
        if (written < 0) return pass_result::line_failed;
        pending_.erase(0, static_cast<std::size_t>(written));
        moved = written > 0;
    }
    const int count = line.read(buffer);
    if (count < 0) return pass_result::line_failed;
    if (count > 0) {
        moved = true;
        if (engine) engine->receive(buffer.first(static_cast<std::size_t>(count)), now);
        // A held line drops what comes: the far side's repeated headers.
    }
    if (moved) last_moved_ = now;
    if (!engine) {
        std::lock_guard lock(lock_);
        if (mode_ == mode::terminal && pending_.empty()) return pass_result::ended;
        return moved ? pass_result::moved : pass_result::idle;
    }
    if (engine->finished()) pending_ += engine->take_output(); // a cancel's last words
    if (engine->finished() && pending_.empty()) {
        last_state_ = engine->state();
        started_ = false;
        detector_.reset();
        std::lock_guard lock(lock_);
        mode_ = mode::terminal;
        return pass_result::ended;
    }
    return moved ? pass_result::moved : pass_result::idle;
}

void line_transfer::abandon() {
    std::lock_guard lock(lock_);
    if (mode_ == mode::engine && engine_ && !engine_->finished())
        engine_->abandon("the connection ended");
    if (engine_) last_state_ = engine_->state();
    mode_ = mode::terminal;
    started_ = false;
    declined_ = false;
    pending_.clear();
    detector_.reset();
}
