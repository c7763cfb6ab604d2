#pragma once
// The session's "Terminal" page: the console type and the scrollback size.

#include "opt_page.h"
#include "session/host_record.h"

class QComboBox;
class QLineEdit;

class CSessionTerminalDlg : public COptDialog {
    Q_OBJECT
  public:
    static constexpr int min_scrollback = 500;

    explicit CSessionTerminalDlg(host_record& host, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;
    bool validate_options() override; // a scrollback below 500 lines is refused

    QLineEdit& scrollback() { return *scrollback_; }
    QComboBox& console_type() { return *console_; }

  private:
    host_record& host_;
    QComboBox* console_;
    QLineEdit* scrollback_;
};
