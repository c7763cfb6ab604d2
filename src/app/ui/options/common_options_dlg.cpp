#include "common_options_dlg.h"

#include "base/ui/string_table.h"

#include <QCheckBox>
#include <QVBoxLayout>

CCommonOptionsDlg::CCommonOptionsDlg(common_options_param& record, QWidget* parent)
    : COptDialog(ids::options_common, parent), record_(record),
      close_(new QCheckBox(tr_id(ids::common_close_confirm), this)),
      disconnect_(new QCheckBox(tr_id(ids::common_disconnect_confirm), this)),
      reconnect_(new QCheckBox(tr_id(ids::common_reconnect_confirm), this)) {
    auto* layout = new QVBoxLayout(this);
    for (auto [box, field] : {std::pair{close_, &common_options_param::close_confirm},
                              std::pair{disconnect_, &common_options_param::disconnect_confirm},
                              std::pair{reconnect_, &common_options_param::reconnect_confirm}}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
            work_.*field = on;
            set_modified(true);
        });
    }
    layout->addStretch();
}

void CCommonOptionsDlg::read_options() {
    work_ = record_;
    close_->setChecked(work_.close_confirm);
    disconnect_->setChecked(work_.disconnect_confirm);
    reconnect_->setChecked(work_.reconnect_confirm);
}

void CCommonOptionsDlg::write_options() {
    record_ = work_;
}
