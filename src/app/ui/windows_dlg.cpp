#include "windows_dlg.h"

#include "base/ui/string_table.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QMdiSubWindow* window_of(const QListWidgetItem* item) {
    return static_cast<QMdiSubWindow*>(item->data(Qt::UserRole).value<QObject*>());
}

} // namespace

windows_dlg::windows_dlg(QMdiArea& area, QWidget* parent)
    : QDialog(parent), area_(area), windows_(new QListWidget(this)) {
    setWindowTitle(tr_id(ids::windows_title));
    windows_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* activate = new QPushButton(tr_id(ids::windows_activate), this);
    auto* close = new QPushButton(tr_id(ids::windows_close), this);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    box->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    connect(activate, &QPushButton::clicked, this, &windows_dlg::activate_selected);
    connect(windows_, &QListWidget::itemDoubleClicked, this, &windows_dlg::activate_selected);
    connect(close, &QPushButton::clicked, this, &windows_dlg::close_selected);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(activate);
    buttons->addWidget(close);
    buttons->addStretch();
    buttons->addWidget(box);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(tr_id(ids::windows_select), this));
    list->addWidget(windows_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list);
    layout->addLayout(buttons);
    fill();
}

void windows_dlg::fill() {
    windows_->clear();
    for (QMdiSubWindow* window : area_.subWindowList()) {
        auto* item = new QListWidgetItem(window->windowIcon(), window->windowTitle(), windows_);
        item->setData(Qt::UserRole, QVariant::fromValue<QObject*>(window));
        item->setSelected(window == area_.activeSubWindow());
    }
}

void windows_dlg::activate_selected() {
    const QList<QListWidgetItem*> selected = windows_->selectedItems();
    if (selected.isEmpty()) return;
    area_.setActiveSubWindow(window_of(selected.first()));
    accept();
}

// A window's own close may ask its user and refuse, so what is listed
// afterwards is what is really still open.
void windows_dlg::close_selected() {
    QList<QPointer<QMdiSubWindow>> chosen;
    for (const QListWidgetItem* item : windows_->selectedItems())
        chosen << window_of(item);
    for (const QPointer<QMdiSubWindow>& window : chosen)
        if (window) window->close();
    fill();
}
