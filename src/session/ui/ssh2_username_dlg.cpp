#include "ssh2_username_dlg.h"

#include "base/ui/string_table.h"
#include "ok_when_filled.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CSsh2UsernameDlg::CSsh2UsernameDlg(const QString& host, QWidget* parent)
    : QDialog(parent), username_(new QLineEdit(this)),
      save_(new QCheckBox(tr_id(ids::ssh2_save_username), this)) {
    setWindowTitle(tr_id(ids::ssh2_username_title));
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(tr_format(ids::ssh2_username_prompt, host.toUtf8().constData()), this));
    form->addRow(tr_id(ids::username_label), username_);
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
