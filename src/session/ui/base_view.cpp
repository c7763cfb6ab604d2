#include "base_view.h"

#include "base/ui/string_table.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/protocol.h"
#include "session/serial.h"
#include "session_end_text.h"
#include "terminal/terminal_session.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPainter>

QIcon state_icon(int state) {
    static const QColor colors[] = {QColor(0x90, 0x90, 0x90), QColor(0xE0, 0xA0, 0x20),
                                    QColor(0x30, 0xB0, 0x40)};
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors[state].darker(150), 1));
    painter.setBrush(colors[state]);
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(picture);
}

CBaseView::CBaseView(std::unique_ptr<CBaseDoc> document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)),
      messages_(*this, [this](unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
          return on_message(msg, wparam, lparam);
      }) {
    setWindowTitle(QString::fromStdString(document_->title()));
    show_state(state_closed);
}

CBaseView::~CBaseView() {
    release_transport();
}

void CBaseView::release_transport() {
    if (!released_) {
        released_ = true;
        emit releasing();
    }
    messages_.close();
    if (transport_) transport_->release();
    transport_.reset();
}

std::unique_ptr<protocol> CBaseView::make_transport() {
    const host_record& record = host();
    std::unique_ptr<protocol> made = create_protocol(
        record.connection, record.view_kind, record.uuid, record.terminal.console_type, prompts_);
    if (made) made->set_owner(&messages_, terminal());
    return made;
}

bool CBaseView::start() {
    if (!transport_) transport_ = make_transport();
    apply_echo();
    return transport_ && transport_->start() == 1;
}

void CBaseView::apply_connection() {
    apply_echo();
    if (!transport_) return;
    if (state() != state_closed) {
        apply_line();
        return;
    }
    if (transport_->kind() == host().connection.kind) {
        transport_->set_param(host().connection);
        return;
    }
    transport_->release();
    transport_ = make_transport();
}

serial* CBaseView::serial_line() const {
    return transport_ ? dynamic_cast<serial*>(&transport_->get_transport()) : nullptr;
}

void CBaseView::apply_echo() {
    const protocol_param& connection = host().connection;
    if (terminal_session* session = terminal())
        session->set_local_echo(connection.kind == kind_serial && connection.serial.local_echo);
}

// An open serial port takes new line settings at once; a port that refuses
// them keeps its old ones, and the user is told in the terminal.
void CBaseView::apply_line() {
    serial* line = serial_line();
    if (!line || host().connection.kind != kind_serial) return;
    serial_param now;
    {
        protocol_param current;
        line->get_param(current);
        now = current.serial;
    }
    const serial_param& wanted = host().connection.serial;
    if (now.baudrate == wanted.baudrate && now.databits == wanted.databits &&
        now.parity == wanted.parity && now.stopbits == wanted.stopbits && now.flow == wanted.flow)
        return;
    if (!line->set_line(wanted))
        tell(tr_format(ids::serial_settings_failed, line->control_error().c_str()));
}

void CBaseView::tell(const QString& text) {
    if (terminal_session* session = terminal()) session->show_notice(text.toStdU16String());
    emit notice(windowTitle(), text);
}

void CBaseView::start_again() {
    if (transport_) transport_->start();
}

int CBaseView::state() const {
    return transport_ ? transport_->state() : state_closed;
}

bool CBaseView::event(QEvent* event) {
    return messages_.deliver(event) || QWidget::event(event);
}

void CBaseView::closeEvent(QCloseEvent* event) {
    if (ask_close_ && !ask_close_()) {
        event->ignore();
        return;
    }
    event->accept();
}

std::intptr_t CBaseView::on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
    switch (msg) {
    case WM_PROTOCOL_STATE: show_state(static_cast<int>(wparam)); return 0;
    case WM_FOCUS_VIEW: setFocus(); return 0;
    case WM_ZMODEM_DETECTED: emit zmodem_detected(wparam != 0); return 0;
    case WM_SESSION_WAITING: tell_waiting(static_cast<int>(wparam)); return 0;
    case WM_SESSION_BACK: tell(tr_id(ids::session_back)); return 0;
    default: return on_view_message(msg, wparam, lparam);
    }
}

void CBaseView::show_state(int state) {
    if (state < state_closed || state > state_connected) return;
    // The tab shows its window's icon, which does not follow the view's own.
    const QIcon icon = state_icon(state);
    setWindowIcon(icon);
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) child->setWindowIcon(icon);
    if (state == state_closed) tell_end();
    emit state_changed(state);
}

// Where the user looks: in the terminal, at the end of what the host sent.
void CBaseView::tell_end() {
    if (!transport_) return;
    const QString text = session_end_text(transport_->end_reason());
    if (!text.isEmpty()) tell(text);
}

// Why the connection dropped, and what happens next: a serial device is
// waited for, a host is tried again after `seconds`.
void CBaseView::tell_waiting(int seconds) {
    if (!transport_) return;
    const session_end drop = transport_->last_drop();
    const QString next = seconds > 0 ? tr_format(ids::session_reconnect_in, seconds)
                                     : tr_format(ids::session_waiting_device, drop.subject.c_str());
    const QString why = session_end_text(drop);
    tell(why.isEmpty() ? next : why + QStringLiteral(". ") + next);
}
