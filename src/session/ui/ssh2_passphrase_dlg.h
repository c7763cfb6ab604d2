#pragma once
// "Enter Key Passphrase": asked for a private key file that is encrypted,
// again when the passphrase did not open it. Nothing is ever saved.

#include <QDialog>

class QLineEdit;

class CSsh2PassphraseDlg : public QDialog {
    Q_OBJECT
  public:
    CSsh2PassphraseDlg(const QString& key_file, bool retry, QWidget* parent = nullptr);

    QString passphrase() const;

  private:
    QLineEdit* passphrase_;
};
