#include "file_modify_dlg.h"

#include "base/ui/standard_buttons.h"
#include "base/ui/string_table.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CFileMoidfyDlg::CFileMoidfyDlg(mode kind, const QString& name, int bits, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(name, this)), octal_(new QLineEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      bits_(kind == mode::create && bits == 0 ? 0755 : bits) {
    setWindowTitle(tr_id(kind == mode::create ? ids::modify_new_title : ids::modify_edit_title));
    name_standard_buttons(*buttons_);
    octal_->setReadOnly(true);
    // Rows owner, group, other; columns read, write, execute: bit 8 - (3 * row + column).
    auto* grid = new QGridLayout;
    const int columns[] = {ids::modify_read, ids::modify_write, ids::modify_execute};
    const int rows[] = {ids::explorer_column_owner, ids::explorer_column_group, ids::modify_other};
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(tr_id(columns[column]), this), 0, column + 1);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tr_id(rows[row]), this), row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            const int bit = 8 - (3 * row + column);
            auto* box = new QCheckBox(this);
            box->setChecked(bits_ & (1 << bit));
            boxes_[static_cast<std::size_t>(bit)] = box;
            grid->addWidget(box, row + 1, column + 1);
            connect(box, &QCheckBox::toggled, this, &CFileMoidfyDlg::read_boxes);
        }
    }
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::modify_name), name_);
    form->addRow(grid);
    form->addRow(octal_);
    form->addRow(buttons_);
    octal_->setText(QString::asprintf("%04o", bits_));
    // OK stays available for the empty name of a new folder, which the
    // explorer answers with a message; once a name was erased it is not.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
    });
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString CFileMoidfyDlg::name() const {
    return name_->text();
}

void CFileMoidfyDlg::read_boxes() {
    bits_ = 0;
    for (int bit = 0; bit < 9; ++bit)
        if (boxes_[static_cast<std::size_t>(bit)]->isChecked()) bits_ |= 1 << bit;
    octal_->setText(QString::asprintf("%04o", bits_));
}
