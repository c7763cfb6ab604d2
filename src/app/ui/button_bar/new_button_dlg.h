#pragma once
// "Button Design - Powered by Lua": a button's name, tooltip, icon and
// script. Test runs the script and shows what it produces, or why it
// failed; the two samples go into the script at the caret.

#include "app/button_bar_param.h"
#include "bar_prompts.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class script_engine;

class CNewButtonDlg : public QDialog {
    Q_OBJECT
  public:
    // `engine` and `prompts` outlive the dialog; `button` gives the values it opens with.
    CNewButtonDlg(script_engine& engine, const bar_prompts& prompts,
                  const script_button& button = {}, QWidget* parent = nullptr);

    // The values as they stand (after OK: as chosen); the script has LF line ends.
    script_button button() const;

    QLineEdit& name() { return *name_; }
    QLineEdit& tooltip() { return *tooltip_; }
    QComboBox& icon() { return *icon_; }
    QPlainTextEdit& script() { return *script_; }
    QPlainTextEdit& output() { return *output_; }
    QPushButton& ok_button() { return *ok_; }

    void insert_sample(std::string_view sample);
    void test();

  private:
    QWidget* make_samples();
    QWidget* make_buttons();

    script_engine& engine_;
    const bar_prompts& prompts_;
    QLineEdit* name_;
    QLineEdit* tooltip_;
    QComboBox* icon_;
    QPlainTextEdit* script_;
    QPlainTextEdit* output_;
    QPushButton* ok_ = nullptr;
};
