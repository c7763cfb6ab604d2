#pragma once
// The session's "Terminal" page: the console type, the scrollback size,
// the conventions the keys follow, and what the host may change (the tab
// title, the clipboard).

#include "opt_page.h"
#include "session/host_record.h"

class QCheckBox;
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
    QComboBox& key_mode_box() { return *keys_; }
    QCheckBox& alt_sends_escape() { return *alt_escape_; }
    QCheckBox& keep_host_title() { return *keep_title_; }
    QCheckBox& clipboard_writes() { return *clipboard_; }

  private:
    host_record& host_;
    QComboBox* console_;
    QLineEdit* scrollback_;
    QComboBox* keys_;
    QCheckBox* alt_escape_;
    QCheckBox* keep_title_;
    QCheckBox* clipboard_;
};
