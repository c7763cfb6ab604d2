#include "standard_buttons.h"

#include "string_table.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Button boxes and message boxes number their standard buttons alike.
struct standard_name {
    QDialogButtonBox::StandardButton button;
    int id;
};

constexpr standard_name standard_names[] = {
    {QDialogButtonBox::Ok, ids::button_ok},       {QDialogButtonBox::Cancel, ids::button_cancel},
    {QDialogButtonBox::Apply, ids::button_apply}, {QDialogButtonBox::Close, ids::button_close},
    {QDialogButtonBox::Yes, ids::button_yes},     {QDialogButtonBox::No, ids::button_no},
};

template <typename Box, typename Button> void name_buttons(Box& box) {
    for (const standard_name& name : standard_names)
        if (QAbstractButton* button = box.button(static_cast<Button>(name.button)))
            button->setText(tr_id(name.id));
}

} // namespace

void name_standard_buttons(QDialogButtonBox& box) {
    name_buttons<QDialogButtonBox, QDialogButtonBox::StandardButton>(box);
}

void name_standard_buttons(QMessageBox& box) {
    name_buttons<QMessageBox, QMessageBox::StandardButton>(box);
}
