#include "color_name_dlgs.h"

#include "base/ui/string_table.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton* add_buttons(QDialog& dialog, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons->button(QDialogButtonBox::Ok);
}

bool fresh_name(const QLineEdit& field, const std::vector<std::string>& taken) {
    const std::string name = field.text().toStdString();
    return !name.empty() && std::ranges::find(taken, name) == taken.end();
}

} // namespace

CNewColorSchemeNameDlg::CNewColorSchemeNameDlg(std::vector<std::string> taken, QWidget* parent)
    : QDialog(parent), taken_(std::move(taken)), name_(new QLineEdit(this)) {
    setWindowTitle(tr_id(ids::scheme_new_title));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::scheme_name_label), name_);
    layout->addLayout(form);
    ok_ = add_buttons(*this, *layout);
    ok_->setEnabled(false);
    connect(name_, &QLineEdit::textChanged, this,
            [this] { ok_->setEnabled(fresh_name(*name_, taken_)); });
}

bool CNewColorSchemeNameDlg::ok_enabled() const {
    return ok_->isEnabled();
}

CNewColorPlanDlg::CNewColorPlanDlg(std::vector<std::string> plans, QWidget* parent)
    : QDialog(parent), plans_(std::move(plans)), name_(new QLineEdit(this)),
      based_on_(new QComboBox(this)) {
    setWindowTitle(tr_id(ids::plan_new_title));
    for (const std::string& plan : plans_)
        based_on_->addItem(QString::fromStdString(plan));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::plan_name_label), name_);
    form->addRow(tr_id(ids::plan_based_on), based_on_);
    layout->addLayout(form);
    ok_ = add_buttons(*this, *layout);
    ok_->setEnabled(false);
    connect(name_, &QLineEdit::textChanged, this,
            [this] { ok_->setEnabled(fresh_name(*name_, plans_)); });
}

bool CNewColorPlanDlg::ok_enabled() const {
    return ok_->isEnabled();
}
