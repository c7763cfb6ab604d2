#include "ssh2_username_dlg.h"

#include "ok_when_filled.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CSsh2UsernameDlg::CSsh2UsernameDlg(const QString& host, QWidget* parent)
    : QDialog(parent), username_(new QLineEdit(this)),
      save_(new QCheckBox(tr("Save username"), this)) {
    setWindowTitle(tr("Enter SSH2 Username"));
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(tr("Please enter username to login host %1!").arg(host), this));
    form->addRow(tr("Username:"), username_);
    form->addRow(save_);
    form->addRow(ok_when_filled(*this, *username_));
    username_->setFocus();
}

QString CSsh2UsernameDlg::username() const {
    return username_->text();
}

bool CSsh2UsernameDlg::save_username() const {
    return save_->isChecked();
}
