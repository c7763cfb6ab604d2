#pragma once
// "Enter SSH2 Password": asked when a host has no password stored, and
// again after a refused one.

#include <QDialog>

class QCheckBox;
class QLineEdit;

class CSsh2PasswordDlg : public QDialog {
    Q_OBJECT
  public:
    CSsh2PasswordDlg(const QString& user, const QString& host, QWidget* parent = nullptr);

    QString password() const;
    bool save_password() const;

  private:
    QLineEdit* password_;
    QCheckBox* save_;
};
