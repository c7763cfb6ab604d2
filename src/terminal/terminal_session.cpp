#include "terminal_session.h"

#include "capture_path.h"
#include "paste_bytes.h"
#include "platform/config_folder.h"
#include "platform/message_target.h"
#include "platform/messages.h"

#include <algorithm>
#include <ctime>
#include <utility>

terminal_session::terminal_session(message_target* window, unsigned code_page)
    : window_(window), parser_(screen_, send_queue_, code_page), code_page_(code_page) {}

terminal_session::~terminal_session() {
    if (capture_) logger_->close(std::move(capture_));
}

void terminal_session::set_code_page(unsigned code_page) {
    std::lock_guard lock(mutex_);
    if (code_page == code_page_) return;
    code_page_ = code_page;
    parser_.set_code_page(code_page);
}

void terminal_session::set_default_cursor_style(int style) {
    std::lock_guard lock(mutex_);
    parser_.set_default_cursor_style(style);
}

void terminal_session::set_text_tap(text_tap* tap) {
    std::lock_guard lock(mutex_);
    parser_.set_tap(tap);
}

bool terminal_session::start_capture(file_logger& logger, const std::string& path) {
    capture_ = logger.open(path);
    logger_ = capture_ ? &logger : nullptr;
    return capture_ != nullptr;
}

bool terminal_session::start_host_capture(file_logger& logger, std::string_view host_name) {
    const std::string path = capture_path(platform::config_folder(), host_name, std::time(nullptr));
    return !path.empty() && start_capture(logger, path);
}

bool terminal_session::note_change(int stored_before, int reverse_before) {
    if (screen_.stored_lines() != stored_before)
        pending_.total = std::max(screen_.stored_lines(), screen_.rows());
    pending_.reverse_changed |= screen_.modes.reverse_video != reverse_before;
    pending_.scroll_to_bottom = true;
    host_state& host = screen_.host;
    pending_.title_changed |= (host.changes & host_state::title_change) != 0;
    pending_.colors_changed |= (host.changes & host_state::color_change) != 0;
    host.changes = 0;
    if (host.clipboard) pending_.clipboard = std::move(host.clipboard);
    host.clipboard.reset();
    return !std::exchange(update_posted_, true);
}

void terminal_session::show_notice(std::u16string_view text) {
    bool post = false;
    {
        std::lock_guard lock(mutex_);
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
    std::lock_guard lock(mutex_);
    update_posted_ = false;
    return std::exchange(pending_, terminal_update{});
}

screen_size terminal_session::size() {
    std::lock_guard lock(mutex_);
    return {static_cast<std::uint16_t>(screen_.rows()), static_cast<std::uint16_t>(screen_.cols())};
}

void terminal_session::OnReceiveData(char* data, std::size_t count, std::size_t headroom) {
    received_.append({data, count});
    if (!receive_queue_.hold(data, count)) ProcessData(data, count, headroom);
}

void terminal_session::echo_sent(std::span<const char> bytes) {
    if (!local_echo_ || bytes.empty()) return;
    std::vector<char> echoed(receive_queue::headroom + bytes.size());
    std::copy(bytes.begin(), bytes.end(), echoed.begin() + receive_queue::headroom);
    char* const data = echoed.data() + receive_queue::headroom;
    if (!receive_queue_.hold(data, bytes.size()))
        ProcessData(data, bytes.size(), receive_queue::headroom);
}

void terminal_session::set_time_stamps(bool on) {
    std::lock_guard lock(mutex_);
    if (on && !stamper_)
        stamper_.emplace();
    else if (!on)
        stamper_.reset();
}

bool terminal_session::time_stamps() {
    std::lock_guard lock(mutex_);
    return stamper_.has_value();
}

void terminal_session::resume_output() {
    receive_queue_.resume_output([this](char* data, std::size_t count, std::size_t headroom) {
        ProcessData(data, count, headroom);
    });
}

void terminal_session::ProcessData(char* data, std::size_t count, std::size_t headroom) {
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        const int stored = screen_.stored_lines();
        const int reverse = screen_.modes.reverse_video;
        if (stamper_) {
            stamper_->stamp({data, count}, stamped_, headroom);
            parser_.process(stamped_.data() + headroom, stamped_.size() - headroom, headroom);
        } else {
            parser_.process(data, count, headroom);
        }
        post = note_change(stored, reverse);
    }
    if (post && window_) window_->post(WM_TERMINAL_UPDATE, 0, 0);
    if (capture_) {
        std::string record(capture_marker);
        record.append(data, count);
        logger_->write(capture_, std::move(record));
    }
}

// ---------------------------------------------------------------------------
// The window's calls into the screen

void terminal_session::snapshot(int first_line, int count, screen_snapshot& into) {
    std::lock_guard lock(mutex_);
    screen_.snapshot(first_line, count, into);
}

terminal_modes terminal_session::modes() {
    std::lock_guard lock(mutex_);
    return screen_.modes;
}

int terminal_session::stored_lines() {
    std::lock_guard lock(mutex_);
    return screen_.stored_lines();
}

bool terminal_session::resize(int rows, int cols) {
    std::lock_guard lock(mutex_);
    if (rows == screen_.rows() && cols == screen_.cols()) return false;
    screen_.resize(rows, cols);
    return true;
}

void terminal_session::set_scrollback(int lines) {
    std::lock_guard lock(mutex_);
    screen_.set_capacity(lines);
}

void terminal_session::clear_scrollback() {
    std::lock_guard lock(mutex_);
    screen_.clear_scrollback();
}

void terminal_session::extend_selection(int anchor_line, int anchor_col, int line, int col) {
    std::lock_guard lock(mutex_);
    if (anchor_line < line || (anchor_line == line && anchor_col <= col))
        screen_.set_selection(anchor_line, anchor_col, line, col);
    else
        screen_.set_selection(line, col, anchor_line, anchor_col);
}

bool terminal_session::select_word(int line, int col, double_click unit) {
    std::lock_guard lock(mutex_);
    screen_.clear_selection();
    const auto bounds = screen_.word_bounds(line, col, unit);
    if (!bounds) return false;
    screen_.set_selection(line, bounds->first, line, bounds->second);
    return true;
}

void terminal_session::select_all() {
    std::lock_guard lock(mutex_);
    screen_.select_all();
}

void terminal_session::clear_selection() {
    std::lock_guard lock(mutex_);
    screen_.clear_selection();
}

bool terminal_session::has_selection() {
    std::lock_guard lock(mutex_);
    return screen_.has_selection();
}

std::optional<std::u16string> terminal_session::selected_text() {
    std::lock_guard lock(mutex_);
    return screen_.get_selected_text();
}

std::optional<find_result> terminal_session::find(std::u16string_view pattern, bool up,
                                                  bool whole_word, bool match_case, int line,
                                                  int col) {
    std::lock_guard lock(mutex_);
    return screen_.find_text(pattern, up, whole_word, match_case, line, col);
}

bool terminal_session::report_mouse(const mouse_event& event) {
    std::lock_guard lock(mutex_);
    if (!mouse_wanted(event, screen_.modes.mouse_mode)) return false;
    ::report_mouse(screen_, send_queue_, event);
    return true;
}

void terminal_session::set_log(session_log* log) {
    std::lock_guard lock(mutex_);
    screen_.log = log;
}

bool terminal_session::paste(std::string_view text) {
    std::lock_guard lock(mutex_);
    return send_queue_.push(paste_bytes(text, screen_.modes.bracketed_paste));
}

void terminal_session::report_focus(bool focused) {
    std::lock_guard lock(mutex_);
    if (screen_.modes.focus_events) send_queue_.push(focused ? "\x1b[I" : "\x1b[O");
}

void terminal_session::set_clipboard_writes(bool allowed) {
    std::lock_guard lock(mutex_);
    screen_.host.clipboard_writes = allowed;
}

void terminal_session::set_scheme_colors(colorref foreground, colorref background,
                                         const ansi_palette& palette) {
    std::lock_guard lock(mutex_);
    screen_.host.colors.set_scheme(foreground, background, palette);
}

color_table terminal_session::colors() {
    std::lock_guard lock(mutex_);
    return screen_.host.colors;
}

std::string terminal_session::title() {
    std::lock_guard lock(mutex_);
    return screen_.host.title;
}

std::string terminal_session::folder() {
    std::lock_guard lock(mutex_);
    return screen_.host.folder;
}

std::string terminal_session::link_at(int line, int col) {
    std::lock_guard lock(mutex_);
    return screen_.link_at(line, col);
}
