#include "ssh2_password_dlg.h"

#include "ok_when_filled.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CSsh2PasswordDlg::CSsh2PasswordDlg(const QString& user, const QString& host, QWidget* parent)
    : QDialog(parent), password_(new QLineEdit(this)),
      save_(new QCheckBox(tr("Save password"), this)) {
    setWindowTitle(tr("Enter SSH2 Password"));
    auto* name = new QLineEdit(user, this);
    name->setReadOnly(true);
    password_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout(this);
    form->addRow(
        new QLabel(tr("Please enter correct password to login %1@%2 !").arg(user, host), this));
    form->addRow(tr("Username:"), name);
    form->addRow(tr("Password:"), password_);
    form->addRow(save_);
    form->addRow(ok_when_filled(*this, *password_));
    password_->setFocus();
}

QString CSsh2PasswordDlg::password() const {
    return password_->text();
}

bool CSsh2PasswordDlg::save_password() const {
    return save_->isChecked();
}
