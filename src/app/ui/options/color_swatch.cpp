#include "color_swatch.h"

#include <QColorDialog>
#include <QPainter>

QColor to_qcolor(colorref color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

colorref to_colorref(const QColor& color) {
    return static_cast<colorref>(color.red()) | static_cast<colorref>(color.green()) << 8 |
           static_cast<colorref>(color.blue()) << 16;
}

CColorSwatch::CColorSwatch(QWidget* parent) : QPushButton(parent) {
    setFixedSize(32, 22);
    connect(this, &QPushButton::clicked, this, &CColorSwatch::choose);
}

void CColorSwatch::set_color(colorref color) {
    color_ = color;
    update();
}

void CColorSwatch::choose() {
    const QColor chosen = QColorDialog::getColor(to_qcolor(color_), this);
    if (!chosen.isValid()) return;
    set_color(to_colorref(chosen));
    emit color_chosen(color_);
}

void CColorSwatch::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect().adjusted(4, 4, -4, -4), isEnabled() ? to_qcolor(color_) : Qt::gray);
}
