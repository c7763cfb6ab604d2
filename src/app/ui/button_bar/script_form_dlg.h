#pragma once
// The form a script's dialog(t) shows: one labelled field per item, in as
// many columns as it takes for the form to be wider than high, with OK and
// Cancel in the bottom-right corner. OK stays disabled while a required
// field is blank.
//
// widget_script_form is what a window hands the script engine: it shows
// this form over the window and, when a script runs on for seconds, offers
// to stop it.

#include "app/script_engine.h"
#include "app/script_form.h"
#include "bar_prompts.h"

#include <QDialog>
#include <chrono>
#include <vector>

class QPushButton;

class CScriptFormDlg : public QDialog {
    Q_OBJECT
  public:
    CScriptFormDlg(const dialog_request& request, QWidget* parent = nullptr);

    int columns() const { return columns_; }
    // The input of item `index`: a QLineEdit or a QComboBox.
    QWidget& input(std::size_t index) { return *inputs_.at(index); }
    QPushButton& ok_button() { return *ok_; }
    // The fields' texts, one per item.
    std::vector<std::string> texts() const;

  private:
    QWidget* make_input(const dialog_item& item);
    void validate();

    std::vector<dialog_item> items_;
    std::vector<QWidget*> inputs_;
    QPushButton* ok_;
    int columns_ = 1;
};

class widget_script_form : public script_form {
  public:
    // After this long a running script is offered to be stopped, and again
    // each time as long again has passed.
    static constexpr std::chrono::seconds patience{5};

    // Everything given outlives the form.
    widget_script_form(QWidget& owner, script_engine& engine, const bar_prompts& prompts)
        : owner_(owner), engine_(engine), prompts_(prompts) {}

    bool ask(const dialog_request& request, std::vector<std::string>& values) override;
    void script_busy(std::chrono::milliseconds running_for) override;

  private:
    QWidget& owner_;
    script_engine& engine_;
    const bar_prompts& prompts_;
    std::chrono::milliseconds next_question_{patience};
};
