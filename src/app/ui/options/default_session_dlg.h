#pragma once
// "Default Sessions": which sessions open at start-up, and the list of
// catalogue hosts for "Use custom sessions".

#include "opt_page.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QRadioButton;
class default_session_param;
class host_param;

class CDefaultSessionDlg : public COptDialog {
    Q_OBJECT
  public:
    // Asks for a catalogue host; its uuid, or none.
    using select_function = std::function<std::optional<std::string>()>;

    CDefaultSessionDlg(default_session_param& record, const host_param& hosts,
                       QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    void set_host_selector(select_function select) { select_ = std::move(select); }
    QRadioButton& type_button(int type) { return *types_[type]; }
    QListWidget& sessions() { return *list_; }
    void add_session();    // "New..."
    void delete_session(); // "Delete"

  private:
    void add_entry(const std::string& uuid);
    void type_clicked();
    void rebuild_list();

    default_session_param& record_;
    const host_param& hosts_;
    select_function select_;
    int type_ = 0;
    std::vector<std::string> custom_;
    QRadioButton* types_[3];
    QListWidget* list_;
    QPushButton* new_;
    QPushButton* delete_;
};
