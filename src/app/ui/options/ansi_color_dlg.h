#pragma once
// "ANSI Color": the plans, each with its sixteen colours as swatches (the
// normal colours and their highlighted forms), Reset for built-in plans,
// Delete for plans the user made, and New.

#include "base/ui/ask.h"
#include "opt_page.h"
#include "terminal/color_scheme.h"

#include <array>
#include <vector>

class QListWidget;
class QPushButton;
class CColorSwatch;
class ansi_color_param;

class CAnsiColorDlg : public COptDialog {
    Q_OBJECT
  public:
    explicit CAnsiColorDlg(ansi_color_param& record, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    void set_ask(ask_function ask) { ask_ = std::move(ask); }
    const std::vector<ansi_color_plan>& plans() const { return work_; }
    QListWidget& list() { return *list_; }
    CColorSwatch& swatch(int entry) { return *swatches_[entry]; }
    QPushButton& reset_button(int group) { return *reset_[group]; }
    QPushButton& delete_button() { return *delete_; }
    // Reset of group 0 (entries 0-7) or 1 (entries 8-15).
    void reset_group(int group);
    void delete_plan();

  private:
    ansi_color_plan* current();
    void show_list(int row);
    void show_plan();
    void new_plan();

    ansi_color_param& record_;
    std::vector<ansi_color_plan> work_;
    ask_function ask_ = ask_ok_cancel;
    QListWidget* list_;
    QPushButton* delete_;
    QPushButton* new_;
    std::array<CColorSwatch*, 16> swatches_;
    std::array<QPushButton*, 2> reset_;
};
