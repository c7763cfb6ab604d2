// The Button Bar's context menu and its commands, all on the shown category.

#include "base/ui/string_table.h"
#include "button_bar.h"
#include "icon_button.h"
#include "new_button_dlg.h"
#include "new_category_dlg.h"

#include <QComboBox>
#include <QMenu>
#include <utility>

namespace {

struct menu_entry {
    int command;
    int text;
};

// Zero commands stand for separators.
constexpr menu_entry context_entries[] = {
    {CButtonBar::ID_BUTTON_NEW, ids::bar_new_button},
    {CButtonBar::ID_BUTTON_EDIT, ids::bar_edit_button},
    {CButtonBar::ID_BUTTON_DELETE, ids::bar_delete_button},
    {0, 0},
    {CButtonBar::ID_BUTTON_MOVE_LEFT, ids::bar_move_left},
    {CButtonBar::ID_BUTTON_MOVE_RIGHT, ids::bar_move_right},
    {0, 0},
    {CButtonBar::ID_BUTTON_COPY, ids::bar_copy_button},
    {CButtonBar::ID_BUTTON_PASTE, ids::bar_paste_button},
    {0, 0},
    {CButtonBar::ID_CATEGORY_NEW, ids::bar_new_category},
    {CButtonBar::ID_CATEGORY_EDIT, ids::bar_edit_category},
    {CButtonBar::ID_CATEGORY_DELETE, ids::bar_delete_category},
};

// The first category's name as stored and as shown: neither may name another.
bool is_default_name(const QString& name) {
    return name == QLatin1String(button_bar_param::default_category) ||
           name == tr_id(ids::bar_default_category);
}

} // namespace

std::unique_ptr<QMenu> CButtonBar::context_menu(QPoint at) {
    hit_index_ = -1;
    const std::vector<CIconButton*> windows = shown_buttons();
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i]->isVisibleTo(this) && windows[i]->geometry().contains(at))
            hit_index_ = static_cast<int>(i);

    auto menu = std::make_unique<QMenu>(this);
    for (const menu_entry& entry : context_entries) {
        if (entry.command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(tr_id(entry.text));
        action->setData(entry.command);
        action->setEnabled(command_enabled(entry.command));
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { run_command(command); });
    }
    return menu;
}

std::unique_ptr<QMenu> CButtonBar::overflow_menu() {
    auto menu = std::make_unique<QMenu>(this);
    auto& buttons = shown().buttons;
    for (std::size_t i = first_hidden_ < 0 ? buttons.size()
                                           : static_cast<std::size_t>(first_hidden_);
         i < buttons.size(); ++i) {
        const script_button& button = *buttons[i];
        connect(menu->addAction(QString::fromStdString(button.label)), &QAction::triggered, this,
                [this, &button] { run_button(button); });
    }
    return menu;
}

script_button* CButtonBar::hit_button() const {
    auto& buttons = shown().buttons;
    if (hit_index_ < 0 || hit_index_ >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(hit_index_)].get();
}

// "Default", category 0, keeps its name and stays; the button commands need a button
// under the pointer, Paste a copied button.
bool CButtonBar::command_enabled(int id) const {
    switch (id) {
    case ID_BUTTON_EDIT:
    case ID_BUTTON_DELETE:
    case ID_BUTTON_MOVE_LEFT:
    case ID_BUTTON_MOVE_RIGHT:
    case ID_BUTTON_COPY: return hit_button() != nullptr;
    case ID_BUTTON_PASTE: return copied_ != nullptr;
    case ID_CATEGORY_EDIT:
    case ID_CATEGORY_DELETE: return combo_->currentIndex() != 0;
    default: return true;
    }
}

void CButtonBar::run_command(int id) {
    if (!command_enabled(id)) return;
    script_button* hit = hit_button();
    const int last = static_cast<int>(shown().buttons.size()) - 1;
    switch (id) {
    case ID_BUTTON_NEW: new_button(); break;
    case ID_BUTTON_EDIT: edit_button(*hit); break;
    case ID_BUTTON_DELETE: delete_button(*hit); break;
    case ID_BUTTON_MOVE_LEFT:
        if (hit_index_ > 0) move_button(hit_index_, hit_index_ - 1);
        break;
    case ID_BUTTON_MOVE_RIGHT:
        if (hit_index_ < last) move_button(hit_index_, hit_index_ + 1);
        break;
    case ID_BUTTON_COPY: copied_ = hit; break;
    case ID_BUTTON_PASTE: paste_button(); break;
    case ID_CATEGORY_NEW: new_category(); break;
    case ID_CATEGORY_EDIT: edit_category(); break;
    case ID_CATEGORY_DELETE: delete_category(); break;
    default: break;
    }
}

void CButtonBar::new_button() {
    CNewButtonDlg dialog(engine_, prompts_, {}, this);
    if (prompts_.run_dialog(dialog) != QDialog::Accepted) return;
    const script_button chosen = dialog.button();
    const script_button* added =
        bar_.add_button(chosen.label, chosen.icon_index, chosen.tooltip, chosen.script);
    if (!added) return;
    make_window(*added);
    changed();
}

void CButtonBar::edit_button(script_button& button) {
    CNewButtonDlg dialog(engine_, prompts_, button, this);
    if (prompts_.run_dialog(dialog) != QDialog::Accepted) return;
    button = dialog.button();
    CIconButton* window = windows_.at(&button);
    window->set_icon(button_icon(button.icon_index));
    window->set_label(QString::fromStdString(button.label));
    window->setToolTip(QString::fromStdString(button.tooltip));
    changed();
}

void CButtonBar::delete_button(const script_button& button) {
    if (!prompts_.ask(tr_id(ids::confirm_delete_button), tr_id(ids::caption_confirm))) return;
    destroy_window(button);
    std::erase_if(shown().buttons, [&button](const auto& own) { return own.get() == &button; });
    changed();
}

void CButtonBar::move_button(int from, int to) {
    auto& buttons = shown().buttons;
    std::swap(buttons[static_cast<std::size_t>(from)], buttons[static_cast<std::size_t>(to)]);
    changed();
}

// A deleted button is forgotten as the copied one, so Paste never brings
// back a button that is gone.
void CButtonBar::paste_button() {
    if (!copied_) return;
    const script_button copy = *copied_;
    const script_button* added =
        bar_.add_button(copy.label, copy.icon_index, copy.tooltip, copy.script);
    if (!added) return;
    make_window(*added);
    changed();
}

bool CButtonBar::name_allowed(const QString& name) {
    if (!is_default_name(name)) return true;
    prompts_.error(tr_id(ids::name_not_allowed), tr_id(ids::caption_error));
    return false;
}

void CButtonBar::new_category() {
    CNewCategoryDlg dialog({}, this);
    if (prompts_.run_dialog(dialog) != QDialog::Accepted || !name_allowed(dialog.name())) return;
    auto category = std::make_unique<button_category>();
    category->category_name = dialog.name().toStdString();
    bar_.categories.push_back(std::move(category));
    combo_->addItem(dialog.name());
    combo_->setCurrentIndex(combo_->count() - 1);
    switch_category(combo_->count() - 1);
}

void CButtonBar::edit_category() {
    CNewCategoryDlg dialog(combo_->currentText(), this);
    if (prompts_.run_dialog(dialog) != QDialog::Accepted || !name_allowed(dialog.name())) return;
    const int index = combo_->currentIndex();
    combo_->setItemText(index, dialog.name());
    bar_.categories[static_cast<std::size_t>(index)]->category_name = dialog.name().toStdString();
    save_();
}

// The bar moves to "Default" first, then the category goes with its buttons.
void CButtonBar::delete_category() {
    if (!prompts_.ask(tr_id(ids::confirm_delete_category), tr_id(ids::caption_confirm))) return;
    const int index = combo_->currentIndex();
    combo_->removeItem(index);
    combo_->setCurrentIndex(0);
    switch_category(0);
    for (const auto& button : bar_.categories[static_cast<std::size_t>(index)]->buttons)
        destroy_window(*button);
    bar_.categories.erase(bar_.categories.begin() + index);
    save_();
}
