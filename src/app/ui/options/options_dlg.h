#pragma once
// "Global Options": a tree of six pages beside a caption naming the page
// shown. OK validates every page, then writes only the changed ones and
// schedules a save when any was written.

#include "base/ui/ask.h"
#include "opt_page.h"

#include <QDialog>
#include <vector>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class CAnsiColorDlg;
class CColorSchemeDlg;
class CCommonOptionsDlg;
class CDefaultSessionDlg;
class CTerminalAppearanceDlg;
class CTerminalOptDlg;
class param_store;

class COptionsDlg : public QDialog {
    Q_OBJECT
  public:
    explicit COptionsDlg(param_store& store, QWidget* parent = nullptr);

    // The message boxes of every page, replaceable so that tests can answer them.
    void set_message_boxes(ask_function ask, COptDialog::error_function report);

    // True once OK wrote at least one page.
    bool written() const { return written_; }

    QTreeWidget& tree() { return *tree_; }
    QLabel& caption() { return *caption_; }
    CCommonOptionsDlg& common() { return *common_; }
    CDefaultSessionDlg& default_sessions() { return *default_sessions_; }
    CTerminalOptDlg& terminal() { return *terminal_; }
    CTerminalAppearanceDlg& appearance() { return *appearance_; }
    CAnsiColorDlg& ansi_colors() { return *ansi_colors_; }
    CColorSchemeDlg& color_schemes() { return *color_schemes_; }

    void accept() override;

  private:
    void add_pages();
    void show_page();
    // Shows the page that refused.
    void show_item_of(const COptDialog* page);

    param_store& store_;
    QTreeWidget* tree_;
    QLabel* caption_;
    QStackedWidget* pages_;
    CCommonOptionsDlg* common_;
    CDefaultSessionDlg* default_sessions_;
    CTerminalOptDlg* terminal_;
    CTerminalAppearanceDlg* appearance_;
    CAnsiColorDlg* ansi_colors_;
    CColorSchemeDlg* color_schemes_;
    bool written_ = false;
};
