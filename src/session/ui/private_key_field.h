#pragma once
// "Private key:": the path of a host's identity file, typed or chosen with
// "..." from ~/.ssh. Empty means the keys ~/.ssh/config names, else
// OpenSSH's default files.

#include <QWidget>

class QLineEdit;

class CPrivateKeyField : public QWidget {
    Q_OBJECT
  public:
    explicit CPrivateKeyField(QWidget* parent = nullptr);

    QString path() const;
    void set_path(const QString& path);
    QLineEdit& edit() { return *edit_; }

  private:
    void choose();

    QLineEdit* edit_;
};
