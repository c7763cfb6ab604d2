#include "frame_tab_list.h"

#include "base/ui/string_table.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

frame_tab_list::frame_tab_list(QMdiArea& area)
    : area_(area), button_(new QToolButton(&area)), list_(new QMenu(button_)) {
    button_->setArrowType(Qt::DownArrow);
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus); // the keys have Ctrl+Tab and the Windows dialog
    connect(button_, &QToolButton::clicked, this, &frame_tab_list::drop_down);
    retranslate();
    sessions_changed();
    attach();
}

void frame_tab_list::attach() {
    auto* tabs = area_.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    button_->setVisible(tabs && !tabs->isHidden());
    if (!tabs) return;
    tabs->installEventFilter(this);
    connect(tabs, &QObject::destroyed, button_, &QWidget::hide);
    place(*tabs);
}

// Without a session there is nothing to list.
void frame_tab_list::sessions_changed() {
    button_->setEnabled(!area_.subWindowList().isEmpty());
}

void frame_tab_list::retranslate() {
    button_->setToolTip(tr_id(ids::tab_list));
    button_->setAccessibleName(tr_id(ids::tab_list));
}

// The area lays the bar out again whenever its size or the tabs change.
bool frame_tab_list::eventFilter(QObject* watched, QEvent* event) {
    auto& tabs = static_cast<QTabBar&>(*watched);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize: place(tabs); break;
    case QEvent::Show:
    case QEvent::Hide: button_->setVisible(!tabs.isHidden()); break;
    default: break;
    }
    return false;
}

// A square button at the right end of the row; the tabs end before it, and
// scroll there when they are too many for the row.
void frame_tab_list::place(QTabBar& tabs) {
    const int side = tabs.height();
    const int room = area_.contentsRect().right() + 1 - side - tabs.x();
    if (tabs.width() > room) tabs.resize(room, tabs.height());
    button_->setGeometry(tabs.x() + tabs.width(), tabs.y(), side, side);
    button_->raise();
}

// The sessions in the order of their tabs, the one in front checked.
void frame_tab_list::drop_down() {
    list_->clear();
    QMdiSubWindow* current = area_.currentSubWindow();
    for (QMdiSubWindow* child : area_.subWindowList()) {
        QString title = child->windowTitle();
        QAction* entry =
            list_->addAction(child->windowIcon(), title.replace(u'&', QLatin1String("&&")));
        entry->setCheckable(true);
        entry->setChecked(child == current);
        connect(entry, &QAction::triggered, child,
                [this, child] { area_.setActiveSubWindow(child); });
    }
    list_->popup(button_->mapToGlobal(
        QPoint(button_->width() - list_->sizeHint().width(), button_->height())));
}
