#pragma once
// "Host Selection": every host of the catalogue by name, in tree order;
// OK returns the chosen host's uuid.

#include "session/host_record.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class CHostSelectDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CHostSelectDlg(const host_group& catalogue, QWidget* parent = nullptr);

    QListWidget& hosts() { return *hosts_; }
    // The selected host's uuid; empty without a selection.
    QString uuid() const;
    bool ok_enabled() const;

  private:
    QListWidget* hosts_;
    QPushButton* ok_;
};
