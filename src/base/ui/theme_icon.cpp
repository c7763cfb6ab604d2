#include "theme_icon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

namespace {

QString bundled_path(const QString& name) {
    return QStringLiteral(":/icons/symbolic/%1.svg").arg(name);
}

// A one-colour picture: the SVG gives the shape and its opacity, the
// palette of the moment gives the colour, so a change of look repaints the
// icons in the new colours.
class symbolic_icon_engine : public QIconEngine {
  public:
    explicit symbolic_icon_engine(const QString& path) : path_(path), renderer_(path) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        if (!renderer_.isValid()) return picture;
        QPainter painter(&picture);
        renderer_.render(&painter, QRectF(QPointF(0, 0), size));
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), colour(mode));
        return picture;
    }

    // Drawn at the device's own resolution, so a 2x screen gets a sharp picture.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QIconEngine* clone() const override { return new symbolic_icon_engine(path_); }
    QString key() const override { return QStringLiteral("vantrel-symbolic"); }
    bool isNull() override { return !renderer_.isValid(); }

  private:
    static QColor colour(QIcon::Mode mode) {
        const QPalette palette = QApplication::palette();
        switch (mode) {
        case QIcon::Disabled: return palette.color(QPalette::Disabled, QPalette::WindowText);
        case QIcon::Selected: return palette.color(QPalette::HighlightedText);
        default: return palette.color(QPalette::WindowText);
        }
    }

    QString path_;
    QSvgRenderer renderer_;
};

} // namespace

QIcon bundled_icon(const QString& name) {
    const QString path = bundled_path(name);
    return QFile::exists(path) ? QIcon(new symbolic_icon_engine(path)) : QIcon();
}

QIcon theme_icon(const QString& name) {
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : bundled_icon(name);
}
