#pragma once
// "SSH2 Login Failed": OK tries again with a new password, Cancel gives up.

#include <QDialog>

class CSsh2AuthFailDlg : public QDialog {
    Q_OBJECT
  public:
    CSsh2AuthFailDlg(const QString& user, const QString& host, QWidget* parent = nullptr);
};
