#pragma once
// The Button Bar: the user's script buttons, one category at a time, with
// the category chooser on the left. Buttons that don't fit are reached
// through the ">>" button's menu. Clicking a button runs its script and
// sends what the script produced to the active terminal tab; the context
// menu adds, edits, moves, copies and deletes buttons and categories.

#include "app/button_bar_param.h"
#include "app/script_engine.h"
#include "app/ui/output/terminal_input.h"
#include "bar_prompts.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class CIconButton;

class CButtonBar : public QWidget {
    Q_OBJECT
  public:
    // The commands of the context menu.
    enum command : int {
        ID_BUTTON_NEW = 32804,
        ID_BUTTON_EDIT = 32805,
        ID_BUTTON_DELETE = 32806,
        ID_CATEGORY_NEW = 32808,
        ID_CATEGORY_EDIT = 32809,
        ID_CATEGORY_DELETE = 32810,
        ID_BUTTON_MOVE_LEFT = 32850,
        ID_BUTTON_MOVE_RIGHT = 32851,
        ID_BUTTON_COPY = 32852,
        ID_BUTTON_PASTE = 32853,
    };

    // `bar` outlives the bar; `save` schedules a save of the configuration.
    CButtonBar(button_bar_param& bar, std::function<void()> save, terminal_input input,
               QWidget* parent = nullptr);

    void set_prompts(bar_prompts prompts) { prompts_ = std::move(prompts); }
    // Runs a template that talks to a session (named by its button's label)
    // against the active tab; without one such buttons run as any other.
    using session_runner = std::function<void(const std::string& name, const std::string& script)>;
    void set_session_runner(session_runner run) { session_runner_ = std::move(run); }

    QComboBox& category_combo() { return *combo_; }
    CIconButton& more_button() { return *more_; }
    // The windows of the shown category's buttons, in order.
    std::vector<CIconButton*> shown_buttons() const;
    int first_hidden() const { return first_hidden_; }

    // The context menu for a right click at `at`, its entries enabled as
    // they apply there; choosing an entry runs its command.
    std::unique_ptr<QMenu> context_menu(QPoint at);
    // One entry per button that did not fit.
    std::unique_ptr<QMenu> overflow_menu();
    // A command of the context menu, on the button found by the last context_menu.
    void run_command(int id);
    // Runs the button's script and sends what it produced to the active terminal.
    void run_button(const script_button& button);

    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Category 0 keeps its stored name and shows it in the user's language.
    void label_default_category();
    button_category& shown() const;
    script_button* hit_button() const;
    bool command_enabled(int id) const;
    CIconButton* make_window(const script_button& button);
    void destroy_window(const script_button& button);
    void switch_category(int index);
    void lay_out();
    void changed();

    void new_button();
    void edit_button(script_button& button);
    void delete_button(const script_button& button);
    void move_button(int from, int to);
    void paste_button();
    void new_category();
    void edit_category();
    void delete_category();
    bool name_allowed(const QString& name);

    button_bar_param& bar_;
    std::function<void()> save_;
    terminal_input input_;
    session_runner session_runner_;
    bar_prompts prompts_ = bar_prompts::message_boxes();
    script_engine engine_;
    QComboBox* combo_;
    CIconButton* more_;
    int combo_height_;
    QLabel* empty_hint_; // shown while the category has no buttons
    std::unordered_map<const script_button*, CIconButton*> windows_;
    int hit_index_ = -1;    // the button under the pointer when the context menu opened
    int first_hidden_ = -1; // the first button that did not fit
    const script_button* copied_ = nullptr;
};
