#include "terminal_view.h"

#include "base/ui/string_table.h"
#include "hex_view.h"
#include "paste_confirm_dlg.h"
#include "platform/messages.h"
#include "primary_selection.h"
#include "session_logging.h"
#include "terminal/cursor_shape.h"
#include "terminal/key_encoder.h"
#include "terminal/link_table.h"
#include "terminal/mouse_encoder.h"
#include "terminal_font.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>

namespace {

// A burst of output is shown at most this often; a display does not show more.
constexpr int refresh_interval_ms = 8;
constexpr int blink_interval_ms = 500;
constexpr int selection_delay_ms = 100;

bool same_run(const text_run& a, const text_run& b) {
    return a.blank == b.blank && a.flags == b.flags && a.fg == b.fg && a.bg == b.bg &&
           a.link == b.link && a.length == b.length && a.text == b.text && a.columns == b.columns;
}

bool same_row(const painted_row& a, const painted_row& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_run);
}

// The keypad's own keys while Num Lock is on (with it off they are the
// editing keys printed on them); a decimal key that types "," stays text.
terminal_key keypad_key(int qt_key) {
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<terminal_key>(static_cast<int>(terminal_key::keypad_0) +
                                         (qt_key - Qt::Key_0));
    switch (qt_key) {
    case Qt::Key_Period: return terminal_key::keypad_decimal;
    case Qt::Key_Plus: return terminal_key::keypad_plus;
    case Qt::Key_Minus: return terminal_key::keypad_minus;
    case Qt::Key_Asterisk: return terminal_key::keypad_multiply;
    case Qt::Key_Slash: return terminal_key::keypad_divide;
    default: return terminal_key::character;
    }
}

terminal_key named_key(int qt_key, bool keypad) {
    switch (qt_key) {
    case Qt::Key_Up: return terminal_key::up;
    case Qt::Key_Down: return terminal_key::down;
    case Qt::Key_Left: return terminal_key::left;
    case Qt::Key_Right: return terminal_key::right;
    case Qt::Key_Home: return terminal_key::home;
    case Qt::Key_End: return terminal_key::end;
    case Qt::Key_PageUp: return terminal_key::page_up;
    case Qt::Key_PageDown: return terminal_key::page_down;
    case Qt::Key_Insert: return terminal_key::insert;
    case Qt::Key_Delete: return terminal_key::delete_key;
    case Qt::Key_Backspace: return terminal_key::backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return terminal_key::tab;
    case Qt::Key_Return: return terminal_key::enter;
    case Qt::Key_Enter: return keypad ? terminal_key::keypad_enter : terminal_key::enter;
    case Qt::Key_Escape: return terminal_key::escape;
    default: break;
    }
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
        return static_cast<terminal_key>(static_cast<int>(terminal_key::f1) +
                                         (qt_key - Qt::Key_F1));
    return keypad ? keypad_key(qt_key) : terminal_key::character;
}

// What the view needs of a Qt key press to encode it.
key_event key_event_of(const QKeyEvent& event) {
    key_event key;
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    key.key = named_key(event.key(), keypad);
    key.ctrl = event.modifiers() & Qt::ControlModifier;
    key.alt = event.modifiers() & Qt::AltModifier;
    key.shift = event.modifiers() & Qt::ShiftModifier;
    if (key.key == terminal_key::character) {
        const QString text = event.text();
        if (!text.isEmpty() && text[0].unicode() >= 0x20 && text[0] != QChar(0x7F))
            key.text = text.toUcs4().value(0);
        // Qt names letter keys by their capital and the other keys by the
        // character they type unshifted, which is the key cap we look up by.
        const int code = event.key();
        if (code >= 0x20 && code < 0x110000) key.key_char = static_cast<char32_t>(code);
    }
    return key;
}

} // namespace

CTerminalView::CTerminalView(const host_record& host, file_logger& logger,
                             const terminal_view_options& options, QWidget* parent)
    : CBaseView(std::make_unique<CTerminalDoc>(host), parent), options_(options), logger_(logger),
      session_(&messages(), static_cast<unsigned>(host.terminal.code_page)),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
    session_.start_host_capture(logger, host.name);

    static const bool accessible =
        (QAccessible::installFactory(terminal_accessible::factory), true);
    (void)accessible;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Moves with no button held reach the host in any-event tracking.
    setMouseTracking(true);
    scroll_->setCursor(Qt::ArrowCursor);
    scroll_->setFocusPolicy(Qt::NoFocus);

    refresh_.setSingleShot(true);
    refresh_.setInterval(refresh_interval_ms);
    connect(&refresh_, &QTimer::timeout, this, &CTerminalView::take_snapshot);
    hold_timer_.setSingleShot(true);
    connect(&hold_timer_, &QTimer::timeout, this, &CTerminalView::take_snapshot);
    blink_.setInterval(blink_interval_ms);
    connect(&blink_, &QTimer::timeout, this, &CTerminalView::blink_tick);
    connect(&caret_blink_, &QTimer::timeout, this, [this] {
        caret_on_ = !caret_on_;
        update(caret_rect());
    });
    auto_scroll_.setInterval(50);
    connect(&auto_scroll_, &QTimer::timeout, this, [this] {
        scroll_->setValue(scroll_->value() + auto_scroll_step_);
        extend_selection(drag_pos_);
    });
    connect(scroll_, &QScrollBar::valueChanged, this, &CTerminalView::take_snapshot);
    // Output waits while the user drags the thumb, so the text stays put under it.
    connect(scroll_, &QScrollBar::sliderPressed, this, [this] { session_.pause_output(); });
    connect(scroll_, &QScrollBar::sliderReleased, this, [this] { session_.resume_output(); });

    ask_paste_ = [this](const QString& text) {
        CPasteConfirmDlg dialog(text, this);
        return dialog.exec() == QDialog::Accepted;
    };
    open_link_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    session_.set_scrollback(host.terminal.scrollback);
    apply_appearance();
    connect(this, &CBaseView::state_changed, this, &CTerminalView::on_state);
}

CTerminalView::~CTerminalView() {
    release_transport(); // the worker feeds session_, which goes with this object
    stop_log();
}

bool CTerminalView::connected() const {
    return state() == state_connected;
}

int CTerminalView::scroll_position() const {
    return scroll_->value();
}

void CTerminalView::set_options(const terminal_view_options& options) {
    options_ = options;
    apply_appearance();
}

// ---------------------------------------------------------------------------
// Messages from the session

bool CTerminalView::event(QEvent* event) {
    // The keys a terminal sends itself (Ctrl+C, F1, ...) must not trigger the
    // frame's shortcuts; claiming them here brings them to keyPressEvent.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // F11 for full screen is the frame's shortcut; the view's own keys
        // are claimed like the keys it sends.
        const view_shortcut own = shortcut_of(*key, options_.shortcuts);
        if (own == view_shortcut::full_screen) return CBaseView::event(event);
        if (own != view_shortcut::none) {
            event->accept();
            return true;
        }
        const key_event encoded = key_event_of(*key);
        const key_action action = encode_key(encoded, session_.modes(), key_settings(), true);
        if (action.outcome != key_outcome::unhandled &&
            (encoded.ctrl || encoded.alt || encoded.key != terminal_key::character)) {
            event->accept();
            return true;
        }
    }
    return CBaseView::event(event);
}

std::intptr_t CTerminalView::on_view_message(unsigned msg, std::uintptr_t, std::intptr_t) {
    if (msg == WM_TERMINAL_UPDATE) on_terminal_update(session_.take_update());
    return 0;
}

void CTerminalView::on_terminal_update(const terminal_update& update) {
    if (update.reverse_changed) apply_appearance();
    if (update.colors_changed && !update.reverse_changed) apply_host_colors();
    if (update.title_changed) {
        host_title_ = session_.title();
        emit tab_text_changed();
    }
    if (update.clipboard && host().terminal.clipboard_writes)
        QGuiApplication::clipboard()->setText(QString::fromStdString(*update.clipboard));
    if (update.total != -1 || update.scroll_to_bottom)
        set_scroll_range(update.total != -1 ? update.total : total_lines_, update.scroll_to_bottom);
    if (!refresh_.isActive()) refresh_.start();
}

void CTerminalView::on_state(int) {
    update_caret_timer();
    update(caret_rect());
}

// ---------------------------------------------------------------------------
// Appearance, layout and the snapshot

void CTerminalView::apply_appearance() {
    const terminal_settings& settings = host().terminal;
    font_ = ::terminal_font(settings.font_name, font_points());
    // Every cell is the font's advance wide, rounded once to whole pixels:
    // glyphs, caret, selection and mouse all use this one grid.
    const QFontMetricsF fm(font_);
    metrics_.char_width = std::max(1, qRound(fm.horizontalAdvance(QLatin1Char('M'))));
    metrics_.char_height = std::max(1, qRound(fm.height()));
    metrics_.margin = options_.margin;
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    metrics_.line_height = metrics_.char_height + qRound(options_.line_spacing * dpi / 96.0);

    reverse_video_ = session_.modes().reverse_video;
    session_.set_scheme_colors(settings.foreground, settings.background, settings.palette);
    session_.set_clipboard_writes(settings.clipboard_writes);
    palette_ = current_palette();
    session_.set_scrollback(settings.scrollback);
    // Session Options may change these on an open tab.
    session_.set_code_page(static_cast<unsigned>(settings.code_page));
    session_.set_default_cursor_style(blinking_style_of(cursor_shape_of(settings.cursor_type)));
    caret_blink_.setInterval(std::max(100, settings.cursor_interval));
    highlights_.set_rules(settings.highlights);
    relayout();
    emit tab_text_changed(); // the session may keep the host's name now, or no longer
}

int CTerminalView::font_points() const {
    return std::clamp(host().terminal.font_size + zoom_, min_font_points, max_font_points);
}

void CTerminalView::zoom(int step) {
    const int size = std::clamp(font_points() + step, min_font_points, max_font_points);
    zoom_ = step == 0 ? 0 : size - host().terminal.font_size;
    apply_appearance();
}

// A view nobody can read keeps the size it had: a background tab, a
// minimised window or a title-bar stub would otherwise have the host wrap
// its output and redraw full-screen programs for a few cells. The next
// layout at a usable size, at the latest when the view shows again, sets
// the real size.
void CTerminalView::layout_cells() {
    const int bar = scroll_->sizeHint().width();
    scroll_->setGeometry(width() - bar, 0, bar, height());
    const int text_width = width() - bar;
    const int rows = (height() - 2 * metrics_.margin) / metrics_.line_height;
    const int cols =
        std::min((text_width - 2 * metrics_.margin) / metrics_.char_width, options_.max_columns);
    if (!isVisible() || rows < min_rows || cols < min_cols) return;
    const bool changed = session_.resize(rows, cols);
    const int total = session_.stored_lines();
    const bool size_changed_now = rows != view_rows_ || cols != view_cols_;
    view_rows_ = rows;
    view_cols_ = cols;
    set_scroll_range(total, true);
    if (size_changed_now || changed) emit size_changed(rows, cols);
}

void CTerminalView::set_scroll_range(int total, bool to_bottom) {
    total_lines_ = std::max(total, 0);
    const int maximum = std::max(total_lines_, view_rows_) - view_rows_;
    // The new range is painted by the next snapshot, not once per chunk.
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(0, maximum);
    scroll_->setPageStep(view_rows_);
    scroll_->setSingleStep(1);
    if (to_bottom) scroll_->setValue(maximum);
}

// The scheme's colours with those the host changed for this tab.
terminal_palette CTerminalView::current_palette() {
    terminal_settings shown = host().terminal;
    const color_table colors = session_.colors();
    shown.foreground = colors.special_color(color_table::foreground);
    shown.background = colors.special_color(color_table::background);
    shown.palette = colors.ansi();
    terminal_palette palette = make_palette(shown, reverse_video_);
    for (int i = 16; i < 256; ++i)
        palette.indexed_changes[i] = colors.palette_change(i);
    return palette;
}

void CTerminalView::apply_host_colors() {
    palette_ = current_palette();
    update();
}

void CTerminalView::take_snapshot() {
    refresh_.stop();
    if (hex_view()) hex_->refresh();
    // While the host builds a synchronized update the last picture stays.
    const auto wait = hold_.wait(session_.modes().synchronized_output, paint_hold::clock::now());
    if (wait.count() > 0) {
        if (!hold_timer_.isActive()) hold_timer_.start(wait);
        return;
    }
    hold_timer_.stop();
    session_.snapshot(scroll_->value(), view_rows_, next_);
    highlights_.apply(next_.rows);
    if (hovered_link_ != 0) {
        for (painted_row& row : next_.rows)
            for (text_run& run : row)
                if (run.link == hovered_link_) run.flags |= flag_underline;
    }
    if (next_.modes.reverse_video != reverse_video_) {
        reverse_video_ = next_.modes.reverse_video;
        palette_ = current_palette();
        update();
    }

    // Only the rows that changed, and the caret's old and new places, are repainted.
    QRegion dirty;
    const std::vector<painted_row>& rows = next_.rows;
    const std::vector<painted_row>& old_rows = shown_.rows;
    const std::size_t count = std::max(rows.size(), old_rows.size());
    for (std::size_t r = 0; r < count; ++r) {
        if (r < rows.size() && r < old_rows.size() && same_row(rows[r], old_rows[r])) continue;
        dirty += QRect(0, metrics_.row_y(static_cast<int>(r)), width(), metrics_.line_height);
    }
    const QRect old_caret = caret_rect();
    const bool caret_was_visible = shown_.modes.cursor_visible;
    std::swap(shown_, next_);
    const int cursor_line = shown_.top_line + shown_.cursor_row;
    const int painted = static_cast<int>(shown_.rows.size());
    cursor_row_ = cursor_line >= shown_.first_line && cursor_line < shown_.first_line + painted
                      ? cursor_line - shown_.first_line
                      : -1;
    cursor_col_ = std::min(shown_.cursor_col, shown_.screen_cols - 1);
    if (shown_.modes.cursor_visible != caret_was_visible) dirty += caret_rect();
    if (old_caret != caret_rect()) {
        dirty += old_caret;
        dirty += caret_rect();
        caret_on_ = true; // a moving caret stays visible
    }
    update_caret_timer();
    if (dirty.isEmpty()) return;
    update(dirty);
    accessibility_.rows_changed();
}

// ---------------------------------------------------------------------------
// Painting

// DECSCUSR's even styles are steady; 0, the session's own caret, blinks.
bool CTerminalView::caret_blinks() const {
    const int style = shown_.modes.cursor_style;
    return style == 0 || style % 2 == 1;
}

// The caret blinks only in a focused, connected view; without the focus it
// is outlined and steady.
void CTerminalView::update_caret_timer() {
    if (hasFocus() && connected() && caret_blinks()) {
        if (!caret_blink_.isActive()) caret_blink_.start();
        return;
    }
    caret_blink_.stop();
    if (!caret_on_) {
        caret_on_ = true;
        update(caret_rect());
    }
}

QRect CTerminalView::caret_rect() const {
    if (cursor_row_ < 0) return {};
    const int x = metrics_.cell_x(cursor_col_);
    const int y = metrics_.row_y(cursor_row_) + (metrics_.line_height - metrics_.char_height) / 2;
    // On a double-width character the caret covers both its cells.
    const int width = (shown_.cursor_on_wide ? 2 : 1) * metrics_.char_width;
    // The host may choose the shape (DECSCUSR) and whether it blinks.
    const cursor_shape own = cursor_shape_of(host().terminal.cursor_type);
    switch (cursor_shape_of_style(shown_.modes.cursor_style, own)) {
    case cursor_shape::vertical_bar: return QRect(x, y, 2, metrics_.char_height);
    case cursor_shape::horizontal_bar: return QRect(x, y + metrics_.char_height - 2, width, 2);
    case cursor_shape::block: break;
    }
    return QRect(x, y, width, metrics_.char_height);
}

void CTerminalView::paintEvent(QPaintEvent* event) {
    // Qt paints widgets into a back buffer already; the area is cleared
    // first because WA_OpaquePaintEvent leaves it to us.
    QPainter painter(this);
    const QRect clip = event->rect();
    painter.fillRect(clip, palette_.background);
    const bool blinks =
        paint_rows(painter, shown_.rows, clip, font_, metrics_, palette_, blink_phase_);
    if (blinks && blink_phase_ < 0) {
        blink_phase_ = 1;
        blink_.start();
    } else if (!blinks && blink_phase_ >= 0) {
        blink_.stop();
        blink_phase_ = -1;
    }
    if (!connected() || cursor_row_ < 0) return;
    const QRect caret = caret_rect();
    if (!hasFocus()) {
        // Without the focus the caret is outlined, as xterm draws it: the
        // place the next keys go stays in sight.
        if (shown_.modes.cursor_visible) {
            painter.setPen(palette_.foreground);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(caret.adjusted(0, 0, -1, -1));
        }
        return;
    }
    if (!preedit_.isEmpty()) {
        painter.setFont(font_);
        const int w = QFontMetrics(font_).horizontalAdvance(preedit_);
        painter.fillRect(QRect(caret.left(), caret.top(), w, metrics_.char_height),
                         palette_.background);
        painter.setPen(palette_.foreground);
        painter.drawText(caret.left(), caret.top() + QFontMetrics(font_).ascent(), preedit_);
        painter.drawLine(caret.left(), caret.bottom(), caret.left() + w, caret.bottom());
    } else if (caret_on_ && shown_.modes.cursor_visible) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(caret, Qt::white);
    }
}

void CTerminalView::blink_tick() {
    ++blink_phase_;
    update();
}

void CTerminalView::resizeEvent(QResizeEvent*) {
    relayout();
    if (hex_) hex_->setGeometry(rect());
}

void CTerminalView::set_hex_view(bool on) {
    if (on && !hex_) hex_ = new CHexView(session_.received_bytes(), this);
    if (!hex_) return;
    hex_->setGeometry(rect());
    hex_->setVisible(on);
    if (on) {
        hex_->refresh_now();
        hex_->raise();
    }
}

bool CTerminalView::hex_view() const {
    return hex_ && !hex_->isHidden();
}

// A hidden view ignored its resizes; what it is shown at now is its size.
void CTerminalView::showEvent(QShowEvent* event) {
    CBaseView::showEvent(event);
    relayout();
}

void CTerminalView::relayout() {
    layout_cells();
    take_snapshot();
    update();
}

void CTerminalView::refresh_now() {
    take_snapshot();
}

// ---------------------------------------------------------------------------
// Keyboard

key_setup CTerminalView::key_settings() const {
    const terminal_settings& t = host().terminal;
    key_setup setup{t.console_type, t.keys, t.alt_sends_escape};
    const protocol_param& connection = host().connection;
    if (connection.kind == kind_serial) setup.enter = connection.serial.enter_bytes();
    return setup;
}

void CTerminalView::keyPressEvent(QKeyEvent* event) {
    if (options_.hide_on_type && event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift)
        hide_pointer();
    alt_alone_ = event->key() == Qt::Key_Alt;
    const view_shortcut own = shortcut_of(*event, options_.shortcuts);
    if (own == view_shortcut::full_screen) { // the frame's, when it has the command
        event->ignore();
        return;
    }
    if (own != view_shortcut::none) {
        run_shortcut(own);
        event->accept();
        return;
    }
    const key_action action =
        encode_key(key_event_of(*event), session_.modes(), key_settings(), connected());
    switch (action.outcome) {
    case key_outcome::send: session_.input().push(action.bytes); break;
    case key_outcome::restart: start_again(); break;
    case key_outcome::dropped: break;
    case key_outcome::unhandled: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// Alt pressed and released alone opens the menu bar, since Alt with a key
// goes to the host: the menus stay reachable from the keyboard without
// taking a key a program needs (F10 among them).
void CTerminalView::keyReleaseEvent(QKeyEvent* event) {
    const bool open_menus = event->key() == Qt::Key_Alt && alt_alone_ && !event->isAutoRepeat() &&
                            host().terminal.alt_sends_escape;
    alt_alone_ = false;
    auto* frame = qobject_cast<QMainWindow*>(window());
    auto* bar = frame ? qobject_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
    if (!open_menus || !bar || bar->actions().isEmpty()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    bar->setActiveAction(bar->actions().first());
    event->accept();
}

// Shift with Page Up or Page Down scrolls half a page, as in xterm.
void CTerminalView::run_shortcut(view_shortcut shortcut) {
    const int half_page = std::max(1, view_rows_ / 2);
    switch (shortcut) {
    case view_shortcut::copy: copy(); break;
    case view_shortcut::paste: paste(); break;
    case view_shortcut::zoom_in: zoom(1); break;
    case view_shortcut::zoom_out: zoom(-1); break;
    case view_shortcut::zoom_reset: zoom(0); break;
    case view_shortcut::page_up: scroll_->setValue(scroll_->value() - half_page); break;
    case view_shortcut::page_down: scroll_->setValue(scroll_->value() + half_page); break;
    case view_shortcut::scroll_top: scroll_->setValue(scroll_->minimum()); break;
    case view_shortcut::scroll_end: scroll_->setValue(scroll_->maximum()); break;
    case view_shortcut::full_screen:
    case view_shortcut::none: break;
    }
}

bool CTerminalView::focusNextPrevChild(bool) {
    return false; // Tab belongs to the host
}

void CTerminalView::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) send_text(event->commitString());
    const QRect old = caret_rect().adjusted(0, 0, width(), 0);
    preedit_ = event->preeditString();
    update(old);
    event->accept();
}

QVariant CTerminalView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle: return caret_rect();
    case Qt::ImFont: return font_;
    case Qt::ImHints: return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    default: return QWidget::inputMethodQuery(query);
    }
}

// Committed input-method text goes out as the characters a keyboard would
// have typed; beyond ASCII it goes out as UTF-8, the narrow text of this platform.
void CTerminalView::send_text(const QString& text) {
    if (!connected()) return;
    session_.input().push(text.toUtf8().toStdString());
}

void CTerminalView::focusInEvent(QFocusEvent* event) {
    if (connected()) session_.report_focus(true);
    caret_on_ = true;
    update_caret_timer();
    update(caret_rect());
    QWidget::focusInEvent(event);
}

void CTerminalView::focusOutEvent(QFocusEvent* event) {
    if (connected()) session_.report_focus(false);
    alt_alone_ = false; // Alt+Tab to another window is not a menu request
    caret_blink_.stop();
    update(caret_rect());
    QWidget::focusOutEvent(event);
}

void CTerminalView::hide_pointer() {
    if (pointer_hidden_ || !underMouse()) return;
    pointer_hidden_ = true;
    pointer_pos_ = mapFromGlobal(QCursor::pos());
    setCursor(Qt::BlankCursor);
}

void CTerminalView::show_pointer() {
    pointer_hidden_ = false;
    setCursor(Qt::IBeamCursor);
}

// ---------------------------------------------------------------------------
// Mouse

CTerminalView::cell_hit CTerminalView::cell_at(QPoint pos) const {
    const int right = metrics_.margin + view_cols_ * metrics_.char_width - 1;
    const int bottom = metrics_.margin + view_rows_ * metrics_.line_height - 1;
    const int x = std::clamp(pos.x(), metrics_.margin, right);
    const int y = std::clamp(pos.y(), metrics_.margin, bottom);
    return {scroll_->value() + (y - metrics_.margin) / metrics_.line_height,
            (x - metrics_.margin) / metrics_.char_width, x == pos.x() && y == pos.y()};
}

int CTerminalView::mouse_flags(Qt::KeyboardModifiers modifiers) const {
    int flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= mouse_shift;
    if (modifiers & Qt::AltModifier) flags |= mouse_alt;
    if (modifiers & Qt::ControlModifier) flags |= mouse_ctrl;
    return flags;
}

// Hands the event to the host when it asked for it; false leaves it to the
// view. Presses and moves count only inside the text area; a release or a
// drag that left it is reported at the nearest cell, so the host always
// hears the end of what it saw begin. Moves are reported once per cell.
bool CTerminalView::report_mouse(int button, int flags, QPoint pos) {
    const cell_hit hit = cell_at(pos);
    const bool motion = flags & mouse_motion;
    const bool release = !(flags & (mouse_press | mouse_motion)) && button <= mouse_right;
    const unsigned bit = 1u << button;
    const bool follows_press =
        (release || (motion && (flags & mouse_press))) && (host_buttons_ & bit) != 0;
    if (!hit.inside && !follows_press) return false;
    if (motion && hit.line == last_motion_.line && hit.col == last_motion_.col) return false;
    last_motion_ = release ? cell_hit{-1, -1, false} : hit;
    mouse_event event;
    event.button = static_cast<std::uint16_t>(button);
    event.flags = static_cast<std::uint16_t>(flags);
    event.row = hit.line;
    event.col = hit.col;
    if (!session_.report_mouse(event)) return false;
    if (release)
        host_buttons_ &= ~bit;
    else if (flags & mouse_press)
        host_buttons_ |= bit;
    return true;
}

void CTerminalView::mousePressEvent(QMouseEvent* event) {
    alt_alone_ = false;
    const QPoint pos = event->position().toPoint();
    const int flags = mouse_press | mouse_flags(event->modifiers());
    switch (event->button()) {
    case Qt::LeftButton:
        if ((event->modifiers() & Qt::ControlModifier) && open_link_at(pos)) break;
        if (report_mouse(mouse_left, flags, pos)) break;
        anchor_pos_ = pos;
        anchor_line_ = -1;
        selecting_ = true;
        press_time_.start();
        session_.pause_output();
        session_.clear_selection();
        take_snapshot();
        break;
    case Qt::MiddleButton:
        // Shift keeps the middle button's paste while the host reads the mouse.
        if ((event->modifiers() & Qt::ShiftModifier) || !report_mouse(mouse_middle, flags, pos))
            paste_text(primary_selection());
        break;
    case Qt::RightButton:
        if (!report_mouse(mouse_right, flags, pos) && options_.right_paste) paste();
        break;
    default: break;
    }
    setFocus();
}

void CTerminalView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (pointer_hidden_ && pos != pointer_pos_) show_pointer();
    const Qt::MouseButtons held = event->buttons();
    if (!selecting_) {
        const int modifiers = mouse_flags(event->modifiers());
        if (!held) {
            hover_link(pos);
            report_mouse(mouse_left, mouse_motion | modifiers, pos);
            return;
        }
        const int button = (held & Qt::LeftButton)     ? mouse_left
                           : (held & Qt::MiddleButton) ? mouse_middle
                                                       : mouse_right;
        report_mouse(button, mouse_press | mouse_motion | modifiers, pos);
        return;
    }
    if (press_time_.elapsed() < selection_delay_ms) return;
    // Beyond the top or bottom edge the view scrolls on its own while the button is held.
    auto_scroll_step_ = pos.y() < 0 ? -1 : pos.y() >= height() ? 1 : 0;
    if (auto_scroll_step_ != 0 && !auto_scroll_.isActive()) auto_scroll_.start();
    if (auto_scroll_step_ == 0) auto_scroll_.stop();
    drag_pos_ = pos;
    extend_selection(pos);
}

// The selection runs from the anchor cell to the cell under `pos`, both included.
void CTerminalView::extend_selection(QPoint pos) {
    if (anchor_line_ < 0) {
        const cell_hit anchor = cell_at(anchor_pos_);
        anchor_line_ = anchor.line;
        anchor_col_ = anchor.col;
    }
    const cell_hit hit = cell_at(pos);
    const bool moved_cell = hit.line != anchor_line_ || hit.col != anchor_col_;
    if (!moved_cell && std::abs(pos.x() - anchor_pos_.x()) < metrics_.char_width / 2) return;
    session_.extend_selection(anchor_line_, anchor_col_, hit.line, hit.col);
    take_snapshot();
}

void CTerminalView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int flags = mouse_flags(event->modifiers());
    if (event->button() == Qt::LeftButton && selecting_) {
        selecting_ = false;
        auto_scroll_.stop();
        if (can_copy()) selection_made();
        session_.resume_output();
    }
    switch (event->button()) {
    case Qt::LeftButton: report_mouse(mouse_left, flags, pos); break;
    case Qt::MiddleButton: // a press that pasted is not the host's to hear end
        if (host_buttons_ & (1u << mouse_middle)) report_mouse(mouse_middle, flags, pos);
        break;
    case Qt::RightButton: report_mouse(mouse_right, flags, pos); break;
    default: break;
    }
}

// Qt gives the second press of a double click as this event alone: a host
// that reads the mouse, and the other buttons, take it as the press it is.
void CTerminalView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (report_mouse(mouse_left, mouse_press | mouse_flags(event->modifiers()), pos)) return;
    const cell_hit hit = cell_at(pos);
    if (!hit.inside) return;
    double_click unit = double_click::word;
    if ((event->modifiers() & Qt::ControlModifier) && options_.expand_select)
        unit = double_click::expand;
    else if ((event->modifiers() & Qt::ShiftModifier) && options_.whole_select)
        unit = double_click::whole_line;
    if (!session_.select_word(hit.line, hit.col, unit)) return;
    take_snapshot();
    selection_made();
}

void CTerminalView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    const int button = delta > 0 ? mouse_wheel_up : mouse_wheel_down;
    if (report_mouse(button, mouse_flags(event->modifiers()), event->position().toPoint())) return;
    scroll_->setValue(scroll_->value() - delta * 3 / 120);
}

// ---------------------------------------------------------------------------
// Edit commands

bool CTerminalView::can_copy() {
    return session_.has_selection();
}

void CTerminalView::selection_made(bool copy_always) {
    if (const std::optional<std::u16string> text = session_.selected_text())
        set_primary_selection(
            QString::fromUtf16(text->data(), static_cast<qsizetype>(text->size())));
    if (options_.select_copy || copy_always) copy();
}

void CTerminalView::copy() {
    const std::optional<std::u16string> text = session_.selected_text();
    if (!text) return;
    QGuiApplication::clipboard()->setText(
        QString::fromUtf16(text->data(), static_cast<qsizetype>(text->size())));
}

bool CTerminalView::can_paste() const {
    return connected() && !QGuiApplication::clipboard()->text().isEmpty();
}

// Like typed keys, a paste into a closed session is dropped, not kept for
// the next connection.
void CTerminalView::paste() {
    paste_text(QGuiApplication::clipboard()->text());
}

void CTerminalView::paste_text(QString text) {
    if (!connected() || text.isEmpty()) return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (options_.prompt_multiline_paste) {
        const int lines = 1 + static_cast<int>(text.count(QLatin1Char('\n')));
        if ((options_.paste_lines <= 1 || lines >= options_.paste_lines) && !ask_paste_(text))
            return;
    }
    // One item: the worker sends it 64 bytes at a time between reads. A full
    // queue drops the paste.
    session_.paste(text.toUtf8().toStdString());
}

void CTerminalView::select_all() {
    session_.select_all();
    take_snapshot();
    selection_made(true); // Select All copies whatever SelectCopy says
}

void CTerminalView::clear_scrollback() {
    session_.clear_scrollback();
    set_scroll_range(session_.stored_lines(), true);
    take_snapshot();
    update();
}

// ---------------------------------------------------------------------------
// Find and log

bool CTerminalView::find(const QString& text, bool up, bool whole_word, bool match_case) {
    const std::u16string pattern = text.toStdU16String();
    const std::optional<find_result> hit =
        session_.find(pattern, up, whole_word, match_case, find_line_, find_col_);
    if (!hit) return false;
    find_line_ = hit->line;
    find_col_ = hit->col;
    scroll_->setValue(std::clamp(hit->hit_line - view_rows_ / 2, 0, scroll_->maximum()));
    take_snapshot();
    return true;
}

bool CTerminalView::start_log(const std::string& path, const std::string& time_format) {
    stop_log();
    file_logger::handle file = logger_.open(path, time_format);
    if (!file) return false;
    log_ = std::make_unique<file_session_log>(logger_, std::move(file));
    session_.set_log(log_.get());
    return true;
}

void CTerminalView::stop_log() {
    if (!log_) return;
    session_.set_log(nullptr);
    log_.reset(); // closes the file once its queue is written
}

// ---------------------------------------------------------------------------
// What the host set: the title and links

QString CTerminalView::tab_text() const {
    const QString title = QString::fromStdString(host_title_);
    return title.isEmpty() || host().terminal.keep_host_title ? CBaseView::tab_text() : title;
}

namespace {

// The link id of the painted cell `col` of `row`.
std::uint16_t link_of(const painted_row& row, int col) {
    int first = 0;
    for (const text_run& run : row) {
        if (col < first + run.length) return run.link;
        first += run.length;
    }
    return 0;
}

} // namespace

QString CTerminalView::link_at(QPoint pos) {
    const cell_hit hit = cell_at(pos);
    if (!hit.inside) return {};
    return QString::fromStdString(session_.link_at(hit.line, hit.col));
}

// The link under the pointer is underlined and the pointer becomes a hand.
void CTerminalView::hover_link(QPoint pos) {
    const cell_hit hit = cell_at(pos);
    const int row = hit.line - shown_.first_line;
    std::uint16_t link = 0;
    if (hit.inside && row >= 0 && row < static_cast<int>(shown_.rows.size()))
        link = link_of(shown_.rows[static_cast<std::size_t>(row)], hit.col);
    if (link == hovered_link_) return;
    hovered_link_ = link;
    if (!pointer_hidden_) setCursor(link ? Qt::PointingHandCursor : Qt::IBeamCursor);
    take_snapshot();
}

// Ctrl+click on a link opens it, when its scheme is one a click may open;
// any other is refused with a word in the status bar. False when there is
// no link under `pos`: the click is an ordinary one then.
bool CTerminalView::open_link_at(QPoint pos) {
    const QString uri = link_at(pos);
    if (uri.isEmpty()) return false;
    const QUrl url = QUrl::fromEncoded(uri.toUtf8(), QUrl::StrictMode);
    if (!link_may_open(uri.toStdString()) || !url.isValid())
        emit status_message(tr_format(ids::link_refused, uri.left(200).toUtf8().constData()));
    else
        open_link_(url);
    return true;
}
