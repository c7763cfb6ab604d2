#include "color_name_dlgs.h"

#include "base/ui/string_table.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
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

// OK stays disabled while the name is empty or already taken; a taken name
// says so under the field, so the user knows why.
void watch_name(QDialog& dialog, QVBoxLayout& layout, QLineEdit& field,
                const std::vector<std::string>& taken, QPushButton& ok) {
    auto* why = new QLabel(tr_id(ids::name_already_used), &dialog);
    why->setWordWrap(true);
    why->hide();
    layout.insertWidget(layout.count() - 1, why);
    auto check = [&field, &taken, &ok, why] {
        const std::string name = field.text().toStdString();
        const bool used = std::ranges::find(taken, name) != taken.end();
        why->setVisible(used);
        ok.setEnabled(!name.empty() && !used);
    };
    QObject::connect(&field, &QLineEdit::textChanged, &dialog, check);
    check();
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
    watch_name(*this, *layout, *name_, taken_, *ok_);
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
    watch_name(*this, *layout, *name_, plans_, *ok_);
}

bool CNewColorPlanDlg::ok_enabled() const {
    return ok_->isEnabled();
}
