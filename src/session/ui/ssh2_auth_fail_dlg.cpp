#include "ssh2_auth_fail_dlg.h"

#include "base/ui/standard_buttons.h"
#include "base/ui/string_table.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CSsh2AuthFailDlg::CSsh2AuthFailDlg(const QString& user, const QString& host, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr_id(ids::ssh2_auth_failed_title));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    name_standard_buttons(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr_format(ids::ssh2_auth_failed_text, user.toUtf8().constData(), host.toUtf8().constData()),
        this));
    layout->addWidget(buttons);
}
