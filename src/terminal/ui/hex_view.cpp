#include "hex_view.h"

#include "base/ui/string_table.h"
#include "terminal/byte_history.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

CHexView::CHexView(const byte_history& bytes, QWidget* parent)
    : QPlainTextEdit(parent), bytes_(bytes) {
    setReadOnly(true);
    setUndoRedoEnabled(false); // lines only come and go; nothing to undo
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setAccessibleName(tr_id(ids::hex_view_name));
    later_.setSingleShot(true);
    later_.setInterval(150);
    connect(&later_, &QTimer::timeout, this, &CHexView::refresh_now);
}

void CHexView::refresh() {
    if (bytes_.total() != shown_ && !later_.isActive()) later_.start();
}

// Only the last shown line, which may have grown, and the lines after it
// are rendered again; lines the history dropped leave the top. The view
// follows the end while it is scrolled there, and otherwise keeps showing
// the lines the user scrolled to.
void CHexView::refresh_now() {
    later_.stop();
    if (bytes_.total() == shown_) return;
    const bool fresh = shown_ == nothing_shown;
    const std::uint64_t last_line =
        fresh || shown_ == 0 ? 0 : (shown_ - 1) / hex_line_bytes * hex_line_bytes;
    const byte_history::hex_lines next = bytes_.lines(last_line);
    shown_ = next.end;
    QString text;
    for (const std::string& line : next.lines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    }

    QScrollBar* bar = verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    int kept_position = bar->value();
    if (fresh || next.first != last_line) {
        // First shown, or more came at once than the history keeps.
        setPlainText(text);
        first_shown_ = next.first;
        kept_position = 0;
    } else {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(text); // the last line anew, and the new ones
        const auto dropped =
            static_cast<int>((std::max(next.kept, first_shown_) - first_shown_) / hex_line_bytes);
        if (dropped > 0) {
            cursor.movePosition(QTextCursor::Start);
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, dropped);
            cursor.removeSelectedText();
            first_shown_ += static_cast<std::uint64_t>(dropped) * hex_line_bytes;
            kept_position = std::max(0, kept_position - dropped);
        }
    }
    bar->setValue(following ? bar->maximum() : kept_position);
}
