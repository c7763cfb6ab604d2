#include "common_options_dlg.h"

#include "base/ui/string_table.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCommonOptionsDlg::CCommonOptionsDlg(common_options_param& record, QWidget* parent)
    : COptDialog(ids::options_common, parent), record_(record),
      close_(new QCheckBox(tr_id(ids::common_close_confirm), this)),
      disconnect_(new QCheckBox(tr_id(ids::common_disconnect_confirm), this)),
      reconnect_(new QCheckBox(tr_id(ids::common_reconnect_confirm), this)),
      autostart_(new QCheckBox(tr_id(ids::common_zmodem_autostart), this)),
      folder_(new QLineEdit(this)) {
    auto* layout = new QVBoxLayout(this);
    for (auto [box, field] : {std::pair{close_, &common_options_param::close_confirm},
                              std::pair{disconnect_, &common_options_param::disconnect_confirm},
                              std::pair{reconnect_, &common_options_param::reconnect_confirm},
                              std::pair{autostart_, &common_options_param::zmodem_autostart}}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
            work_.*field = on;
            set_modified(true);
        });
    }
    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(new QLabel(tr_id(ids::common_transfer_folder), this));
    folder_row->addWidget(folder_, 1);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    folder_row->addWidget(browse);
    layout->addLayout(folder_row);
    connect(folder_, &QLineEdit::textEdited, this, [this](const QString& text) {
        work_.transfer_folder = text.toStdString();
        set_modified(true);
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, tr_id(ids::transfer_choose_folder), folder_->text());
        if (chosen.isEmpty()) return;
        folder_->setText(chosen);
        work_.transfer_folder = chosen.toStdString();
        set_modified(true);
    });
    layout->addStretch();
}

void CCommonOptionsDlg::read_options() {
    work_ = record_;
    close_->setChecked(work_.close_confirm);
    disconnect_->setChecked(work_.disconnect_confirm);
    reconnect_->setChecked(work_.reconnect_confirm);
    autostart_->setChecked(work_.zmodem_autostart);
    folder_->setText(QString::fromStdString(work_.transfer_folder));
}

void CCommonOptionsDlg::write_options() {
    record_ = work_;
}
