#include "terminal_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

bool letters_share_one_width(const QFont& font) {
    // Some monospaced faces (Noto Sans Mono) do not call themselves fixed
    // pitch, so the letters themselves are measured.
    const QFontMetrics measure(font);
    const int width = measure.horizontalAdvance(QLatin1Char('M'));
    return width > 0 &&
           std::all_of(std::begin(u"il.W0_"), std::end(u"il.W0_") - 1,
                       [&](char16_t c) { return measure.horizontalAdvance(QChar(c)) == width; });
}

QFont terminal_font(const std::string& family, int points) {
    const QString name = QString::fromStdString(family);
    QFont font(name);
    font.setPointSize(std::max(1, points));
    // A name that is not installed (a Windows face in an old configuration,
    // say) or a face whose letters differ in width gives way to the
    // system's fixed-pitch font.
    if (name.isEmpty() || !QFontDatabase::families().contains(name, Qt::CaseInsensitive) ||
        !letters_share_one_width(font)) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(std::max(1, points));
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}
