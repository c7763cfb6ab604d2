#include "entry_icons.h"

#include "session/sftp_request.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QStyle>

QIcon entry_icons::icon(const sftp_entry& entry) {
    QStyle* style = QApplication::style();
    if (entry.name == "..")
        return themed(QStringLiteral("go-up"), style->standardIcon(QStyle::SP_FileDialogToParent));
    if (entry.is_folder())
        return themed(QStringLiteral("folder"), style->standardIcon(QStyle::SP_DirIcon));
    static const QMimeDatabase types;
    const QMimeType type =
        types.mimeTypeForFile(QString::fromStdString(entry.name), QMimeDatabase::MatchExtension);
    const QIcon file = style->standardIcon(QStyle::SP_FileIcon);
    return themed(type.iconName(), themed(type.genericIconName(), file));
}

QIcon entry_icons::themed(const QString& name, const QIcon& fallback) {
    const auto found = cache_.find(name);
    if (found != cache_.end()) return found->second;
    const QIcon icon = QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : fallback;
    cache_.emplace(name, icon);
    return icon;
}
