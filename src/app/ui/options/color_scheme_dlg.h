#pragma once
// "Color Scheme": the list of schemes with Edit..., Delete (schemes the user
// made) and New....

#include "base/ui/ask.h"
#include "opt_page.h"
#include "terminal/color_scheme.h"

#include <vector>

class QListWidget;
class QPushButton;
class color_scheme_param;

class CColorSchemeDlg : public COptDialog {
    Q_OBJECT
  public:
    // `plans` is the ANSI Color page's working list, which schemes pick from.
    CColorSchemeDlg(color_scheme_param& record, const std::vector<ansi_color_plan>& plans,
                    QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    void set_ask(ask_function ask) { ask_ = std::move(ask); }
    const std::vector<color_scheme>& schemes() const { return work_; }
    QListWidget& list() { return *list_; }
    QPushButton& edit_button() { return *edit_; }
    QPushButton& delete_button() { return *delete_; }
    void delete_scheme();

  signals:
    // A scheme was added or deleted.
    void schemes_changed();

  private:
    void show_list(int row);
    void update_buttons();
    void edit_scheme();
    void new_scheme();

    color_scheme_param& record_;
    const std::vector<ansi_color_plan>& plans_;
    std::vector<color_scheme> work_;
    ask_function ask_ = ask_ok_cancel;
    QListWidget* list_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* new_;
};
