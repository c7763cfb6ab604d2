#pragma once
// The files opened last, newest first, kept in the profile for the File menu.

#include <QStringList>

namespace recent_files {

inline constexpr int capacity = 4;

QStringList list();
// Puts `path` first; an older entry of the same file and the oldest beyond capacity go.
void add(const QString& path);

} // namespace recent_files
