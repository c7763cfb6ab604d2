#include "hex_view.h"

#include "base/ui/string_table.h"
#include "terminal/byte_history.h"

#include <QFontDatabase>
#include <QScrollBar>

CHexView::CHexView(const byte_history& bytes, QWidget* parent)
    : QPlainTextEdit(parent), bytes_(bytes) {
    setReadOnly(true);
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

void CHexView::refresh_now() {
    later_.stop();
    const std::uint64_t total = bytes_.total();
    if (total == shown_) return;
    shown_ = total;
    QString text;
    for (const std::string& line : bytes_.lines()) {
        text += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
        text += QLatin1Char('\n');
    }
    text.chop(1);
    setPlainText(text);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
