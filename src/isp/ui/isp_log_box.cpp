#include "isp_log_box.h"

#include "platform/time_text.h"

#include <QScrollBar>

namespace {

QColor colour_of(isp_colour colour) {
    switch (colour) {
    case isp_green: return QColor(0, 0x96, 0);
    case isp_red: return QColor(0x96, 0, 0);
    case isp_normal: break;
    }
    return Qt::black;
}

} // namespace

CIspLogBox::CIspLogBox(QWidget* parent) : QTextEdit(parent), start_ms_(platform::steady_ms()) {
    setReadOnly(true);
    setLineWrapMode(QTextEdit::NoWrap);
}

void CIspLogBox::append_line(isp_colour colour, const QString& text) {
    const auto elapsed = static_cast<unsigned>(platform::steady_ms() - start_ms_);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(colour_of(colour));
    end.insertText(QString::asprintf("[%8u] ", elapsed) + text + QLatin1Char('\n'), format);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
