#include "tunnel_list.h"

#include "base/ui/string_table.h"
#include "tunnel_rule_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CTunnelList::CTunnelList(QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)),
      add_(new QPushButton(tr_id(ids::tunnel_add), this)),
      edit_button_(new QPushButton(tr_id(ids::tunnel_edit), this)),
      remove_(new QPushButton(tr_id(ids::tunnel_remove), this)) {
    edit_ = [this](const forward_rule& rule) -> std::optional<forward_rule> {
        CTunnelRuleDlg dialog(rule, this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.rule();
    };
    list_->setAccessibleName(tr_id(ids::tunnels_title));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(edit_button_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, &CTunnelList::add);
    connect(edit_button_, &QPushButton::clicked, this, &CTunnelList::edit);
    connect(remove_, &QPushButton::clicked, this, &CTunnelList::remove);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CTunnelList::edit);
    connect(list_, &QListWidget::currentRowChanged, this, &CTunnelList::update_buttons);
    update_buttons();
}

void CTunnelList::set_rules(const std::vector<forward_rule>& rules) {
    rules_ = rules;
    show_rules(rules_.empty() ? -1 : 0);
}

void CTunnelList::add() {
    const std::optional<forward_rule> rule = edit_(forward_rule{});
    if (!rule) return;
    rules_.push_back(*rule);
    show_rules(static_cast<int>(rules_.size()) - 1);
    emit changed();
}

void CTunnelList::edit() {
    const int row = list_->currentRow();
    if (row < 0) return;
    const std::optional<forward_rule> rule = edit_(rules_[static_cast<std::size_t>(row)]);
    if (!rule) return;
    rules_[static_cast<std::size_t>(row)] = *rule;
    show_rules(row);
    emit changed();
}

void CTunnelList::remove() {
    const int row = list_->currentRow();
    if (row < 0) return;
    rules_.erase(rules_.begin() + row);
    show_rules(std::min(row, static_cast<int>(rules_.size()) - 1));
    emit changed();
}

void CTunnelList::show_rules(int current) {
    list_->clear();
    for (const forward_rule& rule : rules_)
        list_->addItem(QString::fromStdString(forward_option(rule)));
    list_->setCurrentRow(current);
    update_buttons();
}

void CTunnelList::update_buttons() {
    const bool chosen = list_->currentRow() >= 0;
    edit_button_->setEnabled(chosen);
    remove_->setEnabled(chosen);
}
