#include "session_highlight_dlg.h"

#include "base/ui/string_table.h"
#include "highlight_rule_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

CSessionHighlightDlg::CSessionHighlightDlg(host_record& host, QWidget* parent)
    : COptDialog(ids::highlight_page, parent), host_(host),
      enabled_(new QCheckBox(tr_id(ids::highlight_enabled), this)), list_(new QListWidget(this)),
      add_(new QPushButton(tr_id(ids::highlight_add), this)),
      edit_button_(new QPushButton(tr_id(ids::highlight_edit), this)),
      remove_(new QPushButton(tr_id(ids::highlight_remove), this)) {
    list_->setAccessibleName(tr_id(ids::highlight_page));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(edit_button_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addLayout(body);
    connect(enabled_, &QCheckBox::clicked, this, [this](bool on) {
        work_.enabled = on;
        set_modified(true);
    });
    connect(add_, &QPushButton::clicked, this, &CSessionHighlightDlg::add_rule);
    connect(edit_button_, &QPushButton::clicked, this, &CSessionHighlightDlg::edit_rule);
    connect(remove_, &QPushButton::clicked, this, &CSessionHighlightDlg::remove_rule);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CSessionHighlightDlg::edit_rule);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        edit_button_->setEnabled(row >= 0);
        remove_->setEnabled(row >= 0);
    });
}

void CSessionHighlightDlg::read_options() {
    work_ = host_.terminal.highlights;
    enabled_->setChecked(work_.enabled);
    show_rules();
}

void CSessionHighlightDlg::write_options() {
    host_.terminal.highlights = work_;
}

// A regular expression shows as such; plain text as it is.
void CSessionHighlightDlg::show_rules() {
    const int current = list_->currentRow();
    list_->clear();
    for (const highlight_rule& rule : work_.rules) {
        const QString pattern = QString::fromStdString(rule.pattern);
        list_->addItem(rule.regex ? tr_format(ids::highlight_regex_item, rule.pattern.c_str())
                                  : pattern);
    }
    list_->setCurrentRow(std::min(current, list_->count() - 1));
    edit_button_->setEnabled(list_->currentRow() >= 0);
    remove_->setEnabled(list_->currentRow() >= 0);
}

bool CSessionHighlightDlg::run_editor(highlight_rule& rule) {
    CHighlightRuleDlg dialog(rule, this);
    if (!(edit_ ? edit_(dialog) : dialog.exec() == QDialog::Accepted)) return false;
    rule = dialog.rule();
    set_modified(true);
    return true;
}

void CSessionHighlightDlg::add_rule() {
    highlight_rule rule;
    rule.foreground = default_highlight_rules().front().foreground;
    if (!run_editor(rule)) return;
    work_.rules.push_back(std::move(rule));
    show_rules();
    list_->setCurrentRow(list_->count() - 1);
}

void CSessionHighlightDlg::edit_rule() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(work_.rules.size())) return;
    if (run_editor(work_.rules[static_cast<std::size_t>(row)])) show_rules();
}

void CSessionHighlightDlg::remove_rule() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(work_.rules.size())) return;
    work_.rules.erase(work_.rules.begin() + row);
    set_modified(true);
    show_rules();
}
