#include "ssh2_auth_fail_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CSsh2AuthFailDlg::CSsh2AuthFailDlg(const QString& user, const QString& host, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("SSH2 Login Failed"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Failed to authorize account %1@%2 !\r\nYou can click OK to retry!").arg(user, host),
        this));
    layout->addWidget(buttons);
}
