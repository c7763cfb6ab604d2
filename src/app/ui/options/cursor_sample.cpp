#include "cursor_sample.h"

#include "terminal/ui/terminal_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

CCursorSample::CCursorSample(QWidget* parent) : QWidget(parent), font_(terminal_font({}, 9)) {
    font_.setStyleHint(QFont::TypeWriter);
    connect(&blink_, &QTimer::timeout, this, [this] {
        cursor_on_ = !cursor_on_;
        update();
    });
    set_interval(500);
}

void CCursorSample::set_text(const QString& text) {
    text_ = text;
    update();
}

void CCursorSample::set_text_font(const QFont& font) {
    font_ = font;
    updateGeometry();
    update();
}

void CCursorSample::set_colors(const QColor& foreground, const QColor& background) {
    foreground_ = foreground;
    background_ = background;
    update();
}

void CCursorSample::set_cursor_type(int type) {
    type_ = std::clamp(type, 0, 2);
    update();
}

void CCursorSample::set_interval(int ms) {
    blink_.start(std::max(ms, 100));
}

void CCursorSample::set_cursor_position(int column) {
    column_ = std::max(column, 0);
    update();
}

QSize CCursorSample::sizeHint() const {
    const QFontMetrics metrics(font_);
    return {metrics.horizontalAdvance(text_) + 20, metrics.height() * 2};
}

void CCursorSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setFont(font_);
    painter.setPen(foreground_);
    const QFontMetrics metrics(font_);
    const int width = metrics.horizontalAdvance(text_);
    const int left = (this->width() - width) / 2;
    const int top = (height() - metrics.height()) / 2;
    painter.drawText(left, top + metrics.ascent(), text_);
    if (!cursor_on_) return;
    const int cell = metrics.horizontalAdvance(QLatin1Char('M'));
    const QRect box(left + cell * column_, top, cell, metrics.height());
    switch (type_) {
    case 0: painter.fillRect(box.left(), box.top(), 1, box.height(), foreground_); break;
    case 1: painter.fillRect(box.left(), box.bottom() - 1, box.width(), 2, foreground_); break;
    default: painter.fillRect(box, foreground_); break;
    }
}
