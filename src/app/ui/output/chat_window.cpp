#include "chat_window.h"

#include "app/hex_bytes.h"
#include "base/ui/string_table.h"
#include "terminal/send_queue.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

CChatWindow::CChatWindow(terminal_input input, QWidget* parent)
    : QPlainTextEdit(parent), input_(std::move(input)) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CChatWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (enter) {
        send();
        return;
    }
    const int entries = static_cast<int>(history_.size());
    if (event->key() == Qt::Key_Up && history_pos_ > 0 && caret_on_edge_line(QTextCursor::Up)) {
        recall(std::min(history_pos_ - 1, entries - 1));
        return;
    }
    if (event->key() == Qt::Key_Down && history_pos_ < entries &&
        caret_on_edge_line(QTextCursor::Down)) {
        recall(history_pos_ + 1);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The text goes out with exactly one LF at its end; what was typed before
// that LF is remembered.
void CChatWindow::send() {
    QString text = toPlainText();
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    const std::string bytes = lf_line_ends(text.toStdString());
    for (send_queue* queue : input_())
        queue->push(bytes);
    text.chop(1);
    if (!text.isEmpty()) {
        history_.push_back(text);
        history_pos_ = static_cast<int>(history_.size());
    }
    clear();
}

// Whether the caret sits on the first (Up) or last (Down) line, so that the
// arrow key would have nowhere to move it.
bool CChatWindow::caret_on_edge_line(QTextCursor::MoveOperation beyond) const {
    QTextCursor caret = textCursor();
    return !caret.movePosition(beyond);
}

void CChatWindow::recall(int position) {
    history_pos_ = position;
    setPlainText(position < static_cast<int>(history_.size()) ? history_[position] : QString());
}

CChatPane::CChatPane(terminal_input input, QWidget* parent)
    : QWidget(parent), input_(input), chat_(new CChatWindow(std::move(input), this)),
      label_(new QLabel(this)), hex_(new QLineEdit(this)), send_(new QPushButton(this)),
      error_(new QLabel(this)) {
    label_->setBuddy(hex_);
    error_->setStyleSheet(QStringLiteral("color: #c01c28"));
    error_->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(label_);
    row->addWidget(hex_, 1);
    row->addWidget(send_);
    row->addWidget(error_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(chat_, 1);
    layout->addLayout(row);
    setFocusProxy(chat_);
    connect(hex_, &QLineEdit::returnPressed, this, &CChatPane::send_hex);
    connect(send_, &QPushButton::clicked, this, &CChatPane::send_hex);
    retranslate();
}

void CChatPane::retranslate() {
    label_->setText(tr_id(ids::send_hex_label));
    hex_->setAccessibleName(tr_id(ids::send_hex_label));
    send_->setText(tr_id(ids::send_hex_button));
}

QString CChatPane::hex_error() const {
    return error_->text();
}

// The field keeps its text, so a command can be sent again.
bool CChatPane::send_hex() {
    const std::string text = hex_->text().toStdString();
    std::string bad;
    const std::optional<std::string> bytes = parse_hex_bytes(text, &bad);
    const std::vector<send_queue*> targets = bytes ? input_() : std::vector<send_queue*>{};
    QString refusal;
    if (!bytes && !hex_->text().trimmed().isEmpty())
        refusal = tr_format(ids::send_hex_invalid, bad.c_str());
    else if (bytes && targets.empty())
        refusal = tr_id(ids::send_hex_no_tab);
    error_->setText(refusal);
    error_->setVisible(!refusal.isEmpty());
    if (!bytes || targets.empty()) return false;
    for (send_queue* queue : targets)
        queue->push(*bytes);
    hex_->selectAll();
    return true;
}
