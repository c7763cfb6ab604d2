#include "ssh2_password_dlg.h"

#include "base/ui/string_table.h"
#include "ok_when_filled.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CSsh2PasswordDlg::CSsh2PasswordDlg(const QString& user, const QString& host, attempt kind,
                                   QWidget* parent)
    : QDialog(parent), password_(new QLineEdit(this)),
      save_(new QCheckBox(tr_id(ids::ssh2_save_password), this)) {
    setWindowTitle(tr_id(ids::ssh2_password_title));
    auto* name = new QLineEdit(user, this);
    name->setReadOnly(true);
    password_->setEchoMode(QLineEdit::Password);
    const int prompt =
        kind == attempt::first ? ids::ssh2_password_first_prompt : ids::ssh2_password_prompt;
    auto* form = new QFormLayout(this);
    form->addRow(
        new QLabel(tr_format(prompt, user.toUtf8().constData(), host.toUtf8().constData()), this));
    form->addRow(tr_id(ids::username_label), name);
    form->addRow(tr_id(ids::password_label), password_);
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
