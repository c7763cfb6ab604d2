#include "log_ctrl.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextCursor>

CLogCtrl::CLogCtrl(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false); // a log is never undone, and its history would only grow
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(&timer_, &QTimer::timeout, this, &CLogCtrl::flush);
    timer_.start(flush_period);
}

// Only the newest text can ever show, so a flood between two flushes keeps
// at most twice the pane's worth waiting.
void CLogCtrl::append(std::string_view utf8_text) {
    QString text = QString::fromUtf8(utf8_text.data(), static_cast<qsizetype>(utf8_text.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // the pane breaks lines on LF
    std::lock_guard lock(lock_);
    pending_ += text;
    if (pending_.size() > 2 * text_limit) pending_.remove(0, pending_.size() - text_limit);
}

// Writers wait only for the hand-over of the pending text, not for the
// pane. The oldest text goes first to make room.
void CLogCtrl::flush() {
    QString text;
    {
        std::lock_guard lock(lock_);
        text.swap(pending_);
    }
    if (text.isEmpty()) return;
    if (text.size() > text_limit) text = text.right(text_limit);

    QTextCursor cursor(document());
    const int length = document()->characterCount() - 1; // without the closing paragraph mark
    const int excess = length + static_cast<int>(text.size()) - text_limit;
    if (excess > 0) {
        cursor.setPosition(excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
