#include "color_scheme_dlg.h"

#include "base/ui/string_table.h"
#include "color_name_dlgs.h"
#include "color_scheme_editor.h"
#include "terminal/builtin_colors.h"
#include "terminal/color_scheme_param.h"
#include "terminal/named_entries.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CColorSchemeDlg::CColorSchemeDlg(color_scheme_param& record,
                                 const std::vector<ansi_color_plan>& plans, QWidget* parent)
    : COptDialog(ids::options_color_scheme, parent), record_(record), plans_(plans),
      list_(new QListWidget(this)), edit_(new QPushButton(tr_id(ids::button_edit), this)),
      delete_(new QPushButton(tr_id(ids::button_delete), this)),
      new_(new QPushButton(tr_id(ids::button_new), this)) {
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {edit_, delete_, new_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    connect(list_, &QListWidget::currentRowChanged, this, &CColorSchemeDlg::update_buttons);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CColorSchemeDlg::edit_scheme);
    connect(edit_, &QPushButton::clicked, this, &CColorSchemeDlg::edit_scheme);
    connect(delete_, &QPushButton::clicked, this, &CColorSchemeDlg::delete_scheme);
    connect(new_, &QPushButton::clicked, this, &CColorSchemeDlg::new_scheme);
}

void CColorSchemeDlg::read_options() {
    work_ = record_.schemes();
    show_list(0);
}

void CColorSchemeDlg::show_list(int row) {
    list_->clear();
    for (const color_scheme& scheme : work_)
        list_->addItem(QString::fromStdString(scheme.name));
    list_->setCurrentRow(row);
    update_buttons();
}

void CColorSchemeDlg::update_buttons() {
    const int row = list_->currentRow();
    const bool chosen = row >= 0 && row < static_cast<int>(work_.size());
    edit_->setEnabled(chosen);
    delete_->setEnabled(chosen && !find_builtin_scheme(work_[row].name));
}

void CColorSchemeDlg::edit_scheme() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(work_.size())) return;
    CNewColorSchemeDlg editor(work_[row], work_[row], plans_, this);
    if (editor.exec() != QDialog::Accepted) return;
    work_[row] = editor.scheme();
    set_modified(true);
}

void CColorSchemeDlg::delete_scheme() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(work_.size()) || find_builtin_scheme(work_[row].name))
        return;
    if (!ask_(tr_id(ids::scheme_confirm_delete), tr_id(ids::caption_confirm))) return;
    work_.erase(work_.begin() + row);
    show_list(std::min(row, static_cast<int>(work_.size()) - 1));
    set_modified(true);
    emit schemes_changed();
}

// A new scheme starts as a copy of the first built-in one.
void CColorSchemeDlg::new_scheme() {
    std::vector<std::string> taken;
    for (const color_scheme& scheme : work_)
        taken.push_back(scheme.name);
    CNewColorSchemeNameDlg ask_name(taken, this);
    if (ask_name.exec() != QDialog::Accepted) return;
    color_scheme scheme = builtin_schemes.front().record();
    scheme.name = ask_name.name().text().toStdString();
    CNewColorSchemeDlg editor(scheme, std::nullopt, plans_, this);
    if (editor.exec() != QDialog::Accepted) return;
    work_.push_back(editor.scheme());
    show_list(static_cast<int>(work_.size()) - 1);
    set_modified(true);
    emit schemes_changed();
}

void CColorSchemeDlg::write_options() {
    std::vector<std::string> gone;
    for (const color_scheme& scheme : record_.schemes())
        if (!find_named(work_, scheme.name)) gone.push_back(scheme.name);
    for (const std::string& name : gone)
        record_.remove(name);
    for (const color_scheme& scheme : work_)
        record_.put(scheme);
}
