#include "ansi_color_dlg.h"

#include "base/ui/string_table.h"
#include "color_name_dlgs.h"
#include "color_swatch.h"
#include "terminal/ansi_color_param.h"
#include "terminal/builtin_colors.h"
#include "terminal/named_entries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CAnsiColorDlg::CAnsiColorDlg(ansi_color_param& record, QWidget* parent)
    : COptDialog(ids::options_ansi_color, parent), record_(record), list_(new QListWidget(this)),
      delete_(new QPushButton(tr_id(ids::button_delete), this)),
      new_(new QPushButton(tr_id(ids::button_new_plain), this)) {
    auto* plans = new QVBoxLayout;
    plans->addWidget(new QLabel(tr_id(ids::plan_name), this));
    plans->addWidget(list_);
    auto* plan_buttons = new QHBoxLayout;
    plan_buttons->addWidget(delete_);
    plan_buttons->addWidget(new_);
    plans->addLayout(plan_buttons);

    auto* groups = new QVBoxLayout;
    for (int group = 0; group < 2; ++group) {
        auto* box = new QGroupBox(
            tr_id(group == 0 ? ids::plan_normal_colors : ids::plan_highlight_colors), this);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < 8; ++i) {
            const int entry = group * 8 + i;
            auto* swatch = new CColorSwatch(box);
            swatches_[entry] = swatch;
            grid->addWidget(swatch, i / 4, i % 4);
            connect(swatch, &CColorSwatch::color_chosen, this, [this, entry](colorref color) {
                if (ansi_color_plan* plan = current()) plan->colors[entry] = color;
                set_modified(true);
            });
        }
        reset_[group] = new QPushButton(tr_id(ids::button_reset), box);
        grid->addWidget(reset_[group], 2, 3);
        connect(reset_[group], &QPushButton::clicked, this, [this, group] { reset_group(group); });
        groups->addWidget(box);
    }
    groups->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(plans);
    layout->addLayout(groups);

    connect(list_, &QListWidget::currentRowChanged, this, &CAnsiColorDlg::show_plan);
    connect(delete_, &QPushButton::clicked, this, &CAnsiColorDlg::delete_plan);
    connect(new_, &QPushButton::clicked, this, &CAnsiColorDlg::new_plan);
}

void CAnsiColorDlg::read_options() {
    work_ = record_.plans();
    show_list(0);
}

ansi_color_plan* CAnsiColorDlg::current() {
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(work_.size()) ? &work_[row] : nullptr;
}

void CAnsiColorDlg::show_list(int row) {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const ansi_color_plan& plan : work_)
        list_->addItem(QString::fromStdString(plan.name));
    list_->setCurrentRow(row);
    show_plan();
}

// Built-in plans can be reset but not deleted; the user's own the other way round.
void CAnsiColorDlg::show_plan() {
    const ansi_color_plan* plan = current();
    const bool builtin = plan && find_builtin_plan(plan->name);
    for (int entry = 0; entry < 16; ++entry) {
        swatches_[entry]->setEnabled(plan != nullptr);
        if (plan) swatches_[entry]->set_color(plan->colors[entry]);
    }
    for (QPushButton* reset : reset_)
        reset->setEnabled(builtin);
    delete_->setEnabled(plan && !builtin);
}

void CAnsiColorDlg::reset_group(int group) {
    ansi_color_plan* plan = current();
    const builtin_plan* builtin = plan ? find_builtin_plan(plan->name) : nullptr;
    if (!builtin) return;
    for (int i = group * 8; i < group * 8 + 8; ++i)
        plan->colors[i] = builtin->colors[i];
    show_plan();
    set_modified(true);
}

void CAnsiColorDlg::delete_plan() {
    const ansi_color_plan* plan = current();
    if (!plan || find_builtin_plan(plan->name)) return;
    if (!ask_(tr_id(ids::plan_confirm_delete), tr_id(ids::caption_confirm))) return;
    const int row = list_->currentRow();
    work_.erase(work_.begin() + row);
    show_list(std::min(row, static_cast<int>(work_.size()) - 1));
    set_modified(true);
}

void CAnsiColorDlg::new_plan() {
    std::vector<std::string> names;
    for (const ansi_color_plan& plan : work_)
        names.push_back(plan.name);
    CNewColorPlanDlg dialog(names, this);
    if (dialog.exec() != QDialog::Accepted) return;
    ansi_color_plan plan = *find_named(work_, dialog.based_on().currentText().toStdString());
    plan.name = dialog.name().text().toStdString();
    work_.push_back(plan);
    show_list(static_cast<int>(work_.size()) - 1);
    set_modified(true);
}

void CAnsiColorDlg::write_options() {
    std::vector<std::string> gone;
    for (const ansi_color_plan& plan : record_.plans())
        if (!find_named(work_, plan.name)) gone.push_back(plan.name);
    for (const std::string& name : gone)
        record_.remove(name);
    for (const ansi_color_plan& plan : work_)
        record_.put(plan);
}
