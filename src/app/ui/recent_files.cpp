#include "recent_files.h"

#include <QDir>
#include <QSettings>

namespace recent_files {
namespace {

constexpr const char* group = "Recent File List";

QString key(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

QStringList list() {
    QSettings settings;
    settings.beginGroup(group);
    QStringList files;
    for (int i = 0; i < capacity; ++i) {
        const QString file = settings.value(key(i)).toString();
        if (!file.isEmpty()) files << file;
    }
    return files;
}

void add(const QString& path) {
    const QString file = QDir::cleanPath(QDir().absoluteFilePath(path));
    QStringList files = list();
    files.removeAll(file);
    files.prepend(file);
    QSettings settings;
    settings.beginGroup(group);
    for (int i = 0; i < capacity; ++i) {
        if (i < files.size())
            settings.setValue(key(i), files[i]);
        else
            settings.remove(key(i));
    }
}

} // namespace recent_files
