#include "ssh2_passphrase_dlg.h"

#include "base/ui/string_table.h"
#include "ok_when_filled.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CSsh2PassphraseDlg::CSsh2PassphraseDlg(const QString& key_file, bool retry, QWidget* parent)
    : QDialog(parent), passphrase_(new QLineEdit(this)) {
    setWindowTitle(tr_id(ids::ssh2_passphrase_title));
    passphrase_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout(this);
    auto* prompt =
        new QLabel(tr_format(retry ? ids::ssh2_passphrase_retry : ids::ssh2_passphrase_prompt,
                             key_file.toUtf8().constData()),
                   this);
    prompt->setWordWrap(true);
    form->addRow(prompt);
    form->addRow(tr_id(ids::passphrase_label), passphrase_);
    form->addRow(ok_when_filled(*this, *passphrase_));
    passphrase_->setFocus();
}

QString CSsh2PassphraseDlg::passphrase() const {
    return passphrase_->text();
}
