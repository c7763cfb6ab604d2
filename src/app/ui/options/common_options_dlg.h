#pragma once
// "Common": which session actions ask for confirmation first, whether a
// host may start a ZMODEM transfer, and where received files go.

#include "app/common_options_param.h"
#include "opt_page.h"

class QCheckBox;
class QLineEdit;

class CCommonOptionsDlg : public COptDialog {
    Q_OBJECT
  public:
    explicit CCommonOptionsDlg(common_options_param& record, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    QCheckBox& close_confirm() { return *close_; }

  private:
    common_options_param& record_;
    common_options_param work_;
    QCheckBox* close_;
    QCheckBox* disconnect_;
    QCheckBox* reconnect_;
    QCheckBox* autostart_;
    QLineEdit* folder_;
};
