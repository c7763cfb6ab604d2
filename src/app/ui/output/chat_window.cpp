#include "chat_window.h"

#include "terminal/send_queue.h"

#include <QKeyEvent>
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
