#pragma once
// The session's "Highlighting" page: the keyword rules painted over its
// output, with a switch for all of them.

#include "opt_page.h"
#include "session/host_record.h"

#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class CHighlightRuleDlg;

class CSessionHighlightDlg : public COptDialog {
    Q_OBJECT
  public:
    // Runs the rule editor; true when the user chose OK. Replaceable for tests.
    using edit_function = std::function<bool(CHighlightRuleDlg&)>;

    explicit CSessionHighlightDlg(host_record& host, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    void set_editor(edit_function edit) { edit_ = std::move(edit); }
    QCheckBox& enabled() { return *enabled_; }
    QListWidget& list() { return *list_; }
    void add_rule();
    void edit_rule();
    void remove_rule();

  private:
    bool run_editor(highlight_rule& rule);
    void show_rules();

    host_record& host_;
    highlight_settings work_;
    edit_function edit_;
    QCheckBox* enabled_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_button_;
    QPushButton* remove_;
};
