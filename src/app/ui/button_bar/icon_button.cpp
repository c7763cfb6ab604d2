#include "icon_button.h"

#include "base/ui/command_ids.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>

namespace {

constexpr QRgb hover_fill = qRgb(229, 243, 255);
constexpr QRgb hover_outline = qRgb(204, 232, 255);
constexpr QRgb black_look_text = qRgb(200, 200, 200);

struct look_colour {
    int look;
    QRgb background;
};

constexpr std::array<look_colour, 10> look_colours{{
    {ID_VIEW_APPLOOK_WIN_2000, qRgb(240, 240, 240)},
    {ID_VIEW_APPLOOK_OFF_XP, qRgb(247, 247, 247)},
    {ID_VIEW_APPLOOK_WIN_XP, qRgb(255, 255, 255)},
    {ID_VIEW_APPLOOK_OFF_2003, qRgb(124, 181, 226)},
    {ID_VIEW_APPLOOK_VS_2005, qRgb(217, 217, 217)},
    {ID_VIEW_APPLOOK_VS_2008, qRgb(235, 237, 252)},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, qRgb(191, 219, 255)},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, qRgb(83, 83, 83)},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, qRgb(208, 212, 221)},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, qRgb(196, 202, 217)},
}};

// The four pictures a button can carry, drawn from the style's own set.
constexpr std::array<QStyle::StandardPixmap, button_icon_count> icon_table{
    QStyle::SP_MediaPlay, QStyle::SP_ArrowRight, QStyle::SP_CommandLink,
    QStyle::SP_DialogApplyButton};

QFont button_font() {
    return QFont(QStringLiteral("Microsoft Sans Serif"), 8);
}

} // namespace

QIcon button_icon(int icon_index) {
    if (icon_index < 0 || icon_index >= button_icon_count) return {};
    return QApplication::style()->standardIcon(icon_table[static_cast<std::size_t>(icon_index)]);
}

QColor look_background(int look, const QPalette& palette) {
    for (const look_colour& entry : look_colours)
        if (entry.look == look) return QColor(entry.background);
    return palette.color(QPalette::Base);
}

CIconButton::CIconButton(const QIcon& icon, int icon_size, const QString& label, QWidget* parent)
    : QWidget(parent), icon_(icon), icon_size_(icon_size), label_(label) {
    setFont(button_font());
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(label);
}

void CIconButton::set_label(const QString& label) {
    label_ = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

void CIconButton::set_icon(const QIcon& icon) {
    icon_ = icon;
    updateGeometry();
    update();
}

void CIconButton::follow_look(int look) {
    look_ = look;
    update();
}

int CIconButton::shown_icon_size() const {
    return icon_.isNull() ? 0 : icon_size_;
}

int CIconButton::margin() const {
    return 5 * logicalDpiX() / 96;
}

QSize CIconButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const int label_width = label_.isEmpty() ? 0 : metrics.horizontalAdvance(label_);
    const int icon_size = shown_icon_size();
    const int margins = 1 + (icon_size > 0 ? 1 : 0) + (label_.isEmpty() ? 0 : 1);
    return {margins * margin() + icon_size + label_width,
            std::max(icon_size, metrics.height()) + 2 * margin()};
}

void CIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background =
        look_ >= 0 ? look_background(look_, palette()) : palette().color(QPalette::Base);
    const QRect face = rect().adjusted(0, 0, -1, -1);
    const bool lit = hover_ || hasFocus(); // the keyboard's button lights up as the pointer's does
    painter.setPen(lit ? QColor(hover_outline) : background);
    painter.setBrush(lit ? QColor(hover_fill) : background);
    painter.drawRect(face);

    int x = margin();
    if (const int icon_size = shown_icon_size(); icon_size > 0) {
        const int at = (height() - icon_size) / 2;
        painter.drawPixmap(at, at, icon_.pixmap(icon_size, icon_size));
        x = at + icon_size + margin();
    }
    const bool light_text = look_ == ID_VIEW_APPLOOK_OFF_2007_BLACK;
    painter.setPen(light_text ? QColor(black_look_text) : palette().color(QPalette::WindowText));
    painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, label_);
}

void CIconButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit clicked(); break;
    default: QWidget::keyPressEvent(event);
    }
}

void CIconButton::focusInEvent(QFocusEvent*) {
    update();
}

void CIconButton::focusOutEvent(QFocusEvent*) {
    update();
}

void CIconButton::enterEvent(QEnterEvent*) {
    hover_ = true;
    update();
}

void CIconButton::leaveEvent(QEvent*) {
    hover_ = false;
    update();
}

void CIconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
