#pragma once
// "Enter SSH2 Password": asked when a host has no password stored, and
// again after the server refused one.

#include <QDialog>

class QCheckBox;
class QLineEdit;

class CSsh2PasswordDlg : public QDialog {
    Q_OBJECT
  public:
    // The first ask is a plain question; a retry says the last password was wrong.
    enum class attempt { first, retry };

    CSsh2PasswordDlg(const QString& user, const QString& host, attempt kind,
                     QWidget* parent = nullptr);

    QString password() const;
    bool save_password() const;

  private:
    QLineEdit* password_;
    QCheckBox* save_;
};
