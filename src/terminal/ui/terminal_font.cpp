#include "terminal_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

QFont terminal_font(const std::string& family, int points) {
    const QString name = QString::fromStdString(family);
    QFont font(name);
    // A name that is not installed (a Windows face in an old configuration,
    // say) or a face whose letters differ in width gives way to the
    // system's fixed-pitch font.
    if (name.isEmpty() || !QFontDatabase::families().contains(name, Qt::CaseInsensitive) ||
        !QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(std::max(1, points));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}
