#include "echo.h"

#include "terminal/terminal_session.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Separates the received chunks in a capture file; never replayed itself.
constexpr std::string_view marker = terminal_session::capture_marker;

// How much the replay reads from the file at a time.
constexpr std::size_t read_block = 64 * 1024;

} // namespace

void echo::get_param(protocol_param& param) const {
    param.echo = param_;
    param.kind = kind_echo;
}

void echo::set_param(const protocol_param& param) {
    param_ = param.echo;
}

int echo::do_open() {
    file_.reset(std::fopen(param_.file.c_str(), "rb"));
    if (file_) return 0;
    end_with(session_end::cause::open_failed, param_.file, 0, std::strerror(errno));
    return transport_failed;
}

void echo::close() {
    file_.reset();
    std::lock_guard lock(lock_);
    blocks_.clear();
    (void)wake_.try_acquire();
    woken_ = false;
    mode_ = replay_mode;
    offset_ = 0;
    ahead_.clear();
    ahead_offset_ = 0;
}

int echo::read(std::span<char> buffer) {
    return mode_ == replay_mode ? replay(buffer) : echo_back(buffer);
}

int echo::write(std::span<const char> bytes) {
    // Typed during the replay: dropped, the recorded session answers nothing.
    if (mode_ == replay_mode) return static_cast<int>(bytes.size());
    {
        std::lock_guard lock(lock_);
        blocks_.emplace_back(bytes.begin(), bytes.end());
        wake_reader();
    }
    return static_cast<int>(bytes.size());
}

// Returns the bytes up to the next marker, so the terminal sees the chunks
// as they arrived in the recorded session. The look-ahead of marker length
// - 1 bytes finds every marker that starts within the caller's size.
int echo::replay(std::span<char> buffer) {
    if (!file_) return transport_failed;
    const std::size_t wanted = buffer.size() + marker.size() - 1;
    // Read again whenever the window runs past what is at hand, so bytes
    // added to the file meanwhile are replayed too.
    if (offset_ < ahead_offset_ ||
        static_cast<std::size_t>(offset_ - ahead_offset_) + wanted > ahead_.size())
        read_ahead(std::max(wanted, read_block));
    const std::size_t skip = static_cast<std::size_t>(offset_ - ahead_offset_);
    const std::size_t got = std::min(wanted, ahead_.size() - skip);
    if (got == 0) {
        mode_ = echo_mode; // played to the end
        return 0;
    }
    // Received chunks hold zero bytes (a Telnet CR NUL): the whole window is searched.
    const char* window = ahead_.data() + skip;
    const std::size_t at = std::string_view(window, got).find(marker);
    const std::size_t count = at != std::string_view::npos ? at : std::min(buffer.size(), got);
    std::copy_n(window, count, buffer.data());
    offset_ += static_cast<long>(count + (at != std::string_view::npos ? marker.size() : 0));
    return static_cast<int>(count);
}

void echo::read_ahead(std::size_t size) {
    ahead_.resize(size);
    std::size_t got = 0;
    if (std::fseek(file_.get(), offset_, SEEK_SET) == 0)
        got = std::fread(ahead_.data(), 1, size, file_.get());
    ahead_.resize(got);
    ahead_offset_ = offset_;
}

// One typed block per read; a block longer than the buffer loses its rest.
int echo::echo_back(std::span<char> buffer) {
    if (!wake_.try_acquire_for(std::chrono::milliseconds(10))) return 0;
    std::lock_guard lock(lock_);
    woken_ = false;
    if (blocks_.empty()) return 0;
    const std::vector<char> block = std::move(blocks_.front());
    blocks_.pop_front();
    if (!blocks_.empty()) wake_reader(); // the next block must not wait for more typing
    const std::size_t count = std::min(block.size(), buffer.size());
    std::copy_n(block.data(), count, buffer.data());
    return static_cast<int>(count);
}

// The semaphore counts to one only: release it only when no wake-up is
// outstanding. The caller holds lock_.
void echo::wake_reader() {
    if (woken_) return;
    woken_ = true;
    wake_.release();
}
