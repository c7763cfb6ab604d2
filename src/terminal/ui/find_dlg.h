#pragma once
// "Search in Terminal": finds text in a terminal view's screen and
// scrollback, one hit per press of Search, and stays open for the next.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class CTerminalView;

class CFindDlg : public QDialog {
    Q_OBJECT
  public:
    // Tells the user that `text` was not found.
    using not_found_function = std::function<void(const QString& text)>;

    explicit CFindDlg(CTerminalView& view, QWidget* parent = nullptr);
    void set_not_found(not_found_function tell) { not_found_ = std::move(tell); }

    // Searches once with the dialog's settings; false when nothing was found.
    bool search();

    QLineEdit& content() { return *content_; }
    QCheckBox& down() { return *down_; }
    QCheckBox& whole_word() { return *whole_word_; }
    QCheckBox& match_case() { return *match_case_; }

  private:
    CTerminalView& view_;
    QLineEdit* content_;
    QCheckBox* down_;
    QCheckBox* whole_word_;
    QCheckBox* match_case_;
    not_found_function not_found_;
};
