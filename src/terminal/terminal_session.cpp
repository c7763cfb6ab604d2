#include "terminal_session.h"

#include "platform/message_target.h"
#include "platform/messages.h"

#include <algorithm>
#include <utility>

terminal_session::terminal_session(message_target* window, unsigned code_page)
    : window_(window), parser_(screen_, send_queue_, code_page), code_page_(code_page) {}

terminal_session::~terminal_session() {
    if (capture_) logger_->close(std::move(capture_));
}

void terminal_session::set_code_page(unsigned code_page) {
    std::lock_guard lock(screen_.screen_lock);
    if (code_page == code_page_) return;
    code_page_ = code_page;
    parser_.set_code_page(code_page);
}

bool terminal_session::start_capture(file_logger& logger, const std::string& path) {
    capture_ = logger.open(path);
    logger_ = capture_ ? &logger : nullptr;
    return capture_ != nullptr;
}

bool terminal_session::note_change(int stored_before, int reverse_before) {
    if (screen_.stored_lines() != stored_before)
        pending_.total = std::max(screen_.stored_lines(), screen_.rows());
    pending_.reverse_changed |= screen_.modes.reverse_video != reverse_before;
    pending_.scroll_to_bottom = true;
    return !std::exchange(update_posted_, true);
}

void terminal_session::show_notice(std::u16string_view text) {
    bool post = false;
    {
        std::lock_guard lock(screen_.screen_lock);
        const int stored = screen_.stored_lines();
        const cell_attributes host_rendition = screen_.current_attributes();
        if (screen_.cursor_col() > 0) {
            screen_.carriage_return();
            screen_.line_feed();
        }
        screen_.set_attributes({flag_bold, color_spec::palette(1), {}});
        screen_.put_text(text.data(), text.size());
        screen_.set_attributes(host_rendition);
        screen_.carriage_return();
        screen_.line_feed();
        post = note_change(stored, screen_.modes.reverse_video);
    }
    if (post && window_) window_->post(WM_TERMINAL_UPDATE, 0, 0);
}

terminal_update terminal_session::take_update() {
    std::lock_guard lock(screen_.screen_lock);
    update_posted_ = false;
    return std::exchange(pending_, terminal_update{});
}

screen_size terminal_session::size() {
    std::lock_guard lock(screen_.screen_lock);
    return {static_cast<std::uint16_t>(screen_.rows()), static_cast<std::uint16_t>(screen_.cols())};
}

void terminal_session::OnReceiveData(char* data, std::size_t count, std::size_t headroom) {
    if (!receive_queue_.hold(data, count)) ProcessData(data, count, headroom);
}

void terminal_session::resume_output() {
    receive_queue_.resume_output([this](char* data, std::size_t count, std::size_t headroom) {
        ProcessData(data, count, headroom);
    });
}

void terminal_session::ProcessData(char* data, std::size_t count, std::size_t headroom) {
    bool post = false;
    {
        std::lock_guard lock(screen_.screen_lock);
        const int stored = screen_.stored_lines();
        const int reverse = screen_.modes.reverse_video;
        parser_.process(data, count, headroom);
        post = note_change(stored, reverse);
    }
    if (post && window_) window_->post(WM_TERMINAL_UPDATE, 0, 0);
    if (capture_) {
        std::string record(capture_marker);
        record.append(data, count);
        logger_->write(capture_, std::move(record));
    }
}
