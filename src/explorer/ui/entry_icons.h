#pragma once
// The small icons of the explorer's list, found by name alone in the
// desktop's icon theme: a remote name says nothing about any local file,
// so the local disk is never asked. Each distinct icon is looked up once.

#include <QIcon>
#include <QString>
#include <map>

struct sftp_entry;

class entry_icons {
  public:
    QIcon icon(const sftp_entry& entry);

  private:
    QIcon themed(const QString& name, const QIcon& fallback);

    std::map<QString, QIcon> cache_; // by theme icon name
};
