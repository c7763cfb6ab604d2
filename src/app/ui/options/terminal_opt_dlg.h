#pragma once
// "Terminal": pasting, selecting, the mouse pointer and the keys the
// terminal view keeps for itself.

#include "app/terminal_opt_param.h"
#include "opt_page.h"

class QCheckBox;
class QLineEdit;

class CTerminalOptDlg : public COptDialog {
    Q_OBJECT
  public:
    explicit CTerminalOptDlg(terminal_opt_param& record, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    QLineEdit& paste_lines() { return *lines_; }
    QCheckBox& full_screen_key() { return *full_screen_key_; }

  private:
    void store();

    terminal_opt_param& record_;
    terminal_opt_param work_;
    QCheckBox* prompt_;
    QLineEdit* lines_;
    QCheckBox* select_copy_;
    QCheckBox* right_paste_;
    QCheckBox* hide_on_type_;
    QCheckBox* expand_select_;
    QCheckBox* whole_select_;
    QCheckBox* copy_paste_keys_;
    QCheckBox* zoom_keys_;
    QCheckBox* scroll_keys_;
    QCheckBox* full_screen_key_;
};
