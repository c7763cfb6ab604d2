#include "host_select_dlg.h"

#include "base/ui/string_table.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CHostSelectDlg::CHostSelectDlg(const host_group& catalogue, QWidget* parent)
    : QDialog(parent), hosts_(new QListWidget(this)) {
    setWindowTitle(tr_id(ids::host_select_title));
    for (const host_record* host : flatten(catalogue)) {
        auto* line = new QListWidgetItem(QString::fromStdString(host->name), hosts_);
        line->setData(Qt::UserRole, QString::fromStdString(host->uuid));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(tr_id(ids::button_ok));
    ok_->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(hosts_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!hosts_->selectedItems().isEmpty()); });
    connect(hosts_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr_id(ids::host_select_prompt), this));
    layout->addWidget(hosts_);
    layout->addWidget(buttons);
}

QString CHostSelectDlg::uuid() const {
    const QList<QListWidgetItem*> chosen = hosts_->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(Qt::UserRole).toString();
}

bool CHostSelectDlg::ok_enabled() const {
    return ok_->isEnabled();
}
