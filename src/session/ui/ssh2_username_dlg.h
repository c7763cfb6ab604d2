#pragma once
// "Enter SSH2 Username": asked when a host has no user name stored.

#include <QDialog>

class QCheckBox;
class QLineEdit;

class CSsh2UsernameDlg : public QDialog {
    Q_OBJECT
  public:
    CSsh2UsernameDlg(const QString& host, QWidget* parent = nullptr);

    QString username() const;
    bool save_username() const;

  private:
    QLineEdit* username_;
    QCheckBox* save_;
};
