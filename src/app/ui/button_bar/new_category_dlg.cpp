#include "new_category_dlg.h"

#include "base/ui/string_table.h"
#include "session/ui/ok_when_filled.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CNewCategoryDlg::CNewCategoryDlg(const QString& name, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(name, this)) {
    setWindowTitle(tr_id(ids::category_title));
    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::category_name), name_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ok_when_filled(*this, *name_));
}

QString CNewCategoryDlg::name() const {
    return name_->text();
}
