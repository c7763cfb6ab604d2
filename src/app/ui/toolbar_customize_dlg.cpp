#include "toolbar_customize_dlg.h"

#include "base/ui/frame_commands.h"
#include "base/ui/string_table.h"
#include "frame_toolbar.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

toolbar_customize_dlg::toolbar_customize_dlg(frame_toolbar& toolbar, const frame_commands& commands,
                                             QWidget* parent)
    : QDialog(parent), toolbar_(toolbar), buttons_(new QListWidget(this)) {
    setWindowTitle(tr_id(ids::customize_title));
    for (const int id : frame_toolbar::buttons()) {
        if (id == 0) continue;
        const QAction& command = commands[id];
        auto* item = new QListWidgetItem(command.icon(), command.toolTip(), buttons_);
        item->setData(Qt::UserRole, id);
        item->setCheckState(toolbar.hidden().contains(id) ? Qt::Unchecked : Qt::Checked);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    box->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buttons_);
    layout->addWidget(box);
}

void toolbar_customize_dlg::accept() {
    QSet<int> hidden;
    for (int row = 0; row < buttons_->count(); ++row) {
        const QListWidgetItem* item = buttons_->item(row);
        if (item->checkState() == Qt::Unchecked) hidden.insert(item->data(Qt::UserRole).toInt());
    }
    toolbar_.set_hidden(hidden);
    QDialog::accept();
}
