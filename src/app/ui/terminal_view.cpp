#include "terminal_view.h"

#include "platform/config_folder.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "terminal/capture_path.h"

#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <ctime>

namespace {

QColor from_colorref(colorref value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QIcon state_icon(const QStyle& style, int state) {
    switch (state) {
    case state_connected: return style.standardIcon(QStyle::SP_DialogYesButton);
    case state_connecting: return style.standardIcon(QStyle::SP_BrowserReload);
    default: return style.standardIcon(QStyle::SP_DialogNoButton);
    }
}

} // namespace

CTerminalView::CTerminalView(const host_record& host, file_logger& logger, QWidget* parent)
    : QWidget(parent), host_(host),
      messages_(*this, [this](unsigned msg, std::uintptr_t wparam,
                              std::intptr_t lparam) { return on_message(msg, wparam, lparam); }),
      session_(&messages_, static_cast<unsigned>(host.terminal.code_page)),
      text_(new QPlainTextEdit(this)) {
    const std::string capture =
        capture_path(platform::config_folder(), host_.name, std::time(nullptr));
    if (!capture.empty()) session_.start_capture(logger, capture);

    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(host_.terminal.font_size);
    text_->setFont(font);
    QPalette colors = text_->palette();
    colors.setColor(QPalette::Base, from_colorref(host_.terminal.background));
    colors.setColor(QPalette::Text, from_colorref(host_.terminal.foreground));
    text_->setPalette(colors);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    setWindowTitle(QString::fromStdString(host_.name));
    show_state(state_closed);
}

CTerminalView::~CTerminalView() {
    // In this order: the worker may be waiting in send for this window, and
    // release waits for the worker.
    messages_.close();
    if (transport_) transport_->release();
}

bool CTerminalView::start() {
    if (!transport_) {
        transport_ = create_protocol(host_.connection, host_.view_kind, host_.uuid,
                                     host_.terminal.console_type);
        if (!transport_) return false;
        transport_->set_owner(&messages_, &session_);
    }
    return transport_->start() == 1;
}

bool CTerminalView::event(QEvent* event) {
    return messages_.deliver(event) || QWidget::event(event);
}

std::intptr_t CTerminalView::on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t) {
    switch (msg) {
    case WM_TERMINAL_UPDATE: show_screen(); break;
    case WM_PROTOCOL_STATE: show_state(static_cast<int>(wparam)); break;
    case WM_FOCUS_VIEW: text_->setFocus(); break;
    default: break;
    }
    return 0;
}

void CTerminalView::show_screen() {
    QStringList lines;
    {
        terminal_screen& screen = session_.screen();
        std::lock_guard lock(screen.screen_lock);
        for (int row = 0; row < screen.rows(); ++row) {
            const std::u16string line = screen.screen_text(row);
            lines << QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
        }
    }
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == u' ')
            --end;
        line.truncate(end);
    }
    text_->setPlainText(lines.join(u'\n'));
}

// The tab shows its window's icon, which does not follow the view's own.
void CTerminalView::show_state(int state) {
    const QIcon icon = state_icon(*style(), state);
    setWindowIcon(icon);
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) child->setWindowIcon(icon);
}
