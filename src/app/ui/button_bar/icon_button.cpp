#include "icon_button.h"

#include "base/ui/theme_icon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// The four pictures a button can carry, each of a different shape: run,
// forward, execute, done.
constexpr std::array<const char*, button_icon_count> icon_table{"media-playback-start", "go-next",
                                                                "system-run", "object-select"};

} // namespace

QIcon button_icon(int icon_index) {
    if (icon_index < 0 || icon_index >= button_icon_count) return {};
    return theme_icon(QString::fromLatin1(icon_table[static_cast<std::size_t>(icon_index)]));
}

CIconButton::CIconButton(const QIcon& icon, int icon_size, const QString& label, QWidget* parent)
    : QWidget(parent), icon_(icon), icon_size_(icon_size), label_(label) {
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
    const QColor background = palette().color(QPalette::Window);
    const QRect face = rect().adjusted(0, 0, -1, -1);
    const bool lit = hover_ || hasFocus(); // the keyboard's button lights up as the pointer's does
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(48);
    painter.setPen(lit ? palette().color(QPalette::Highlight) : background);
    painter.setBrush(background);
    painter.drawRect(face);
    if (lit) painter.fillRect(face, fill);

    int x = margin();
    if (const int icon_size = shown_icon_size(); icon_size > 0) {
        const int at = (height() - icon_size) / 2;
        painter.drawPixmap(at, at, icon_.pixmap(icon_size, icon_size));
        x = at + icon_size + margin();
    }
    painter.setPen(palette().color(QPalette::WindowText));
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
