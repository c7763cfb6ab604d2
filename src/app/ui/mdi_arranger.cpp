#include "mdi_arranger.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

mdi_arranger::mdi_arranger(QMdiArea& area) : area_(area) {
    show_tabs();
}

void mdi_arranger::arrange(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    QMdiSubWindow* active = area_.currentSubWindow();
    if (mode == tabs) {
        show_tabs();
        if (active) {
            area_.setActiveSubWindow(active);
            active->showMaximized();
        }
        return;
    }
    area_.setViewMode(QMdiArea::SubWindowView);
    for (QMdiSubWindow* window : area_.subWindowList())
        window->showNormal();
    if (mode == cascade)
        cascade_windows();
    else
        tile(mode == tile_vertical);
    if (active) {
        area_.setActiveSubWindow(active);
        active->raise();
    }
}

void mdi_arranger::show_tabs() {
    area_.setViewMode(QMdiArea::TabbedView);
    area_.setTabPosition(QTabWidget::North);
    area_.setTabShape(QTabWidget::Rounded);
    area_.setTabsClosable(true);
    area_.setTabsMovable(true);
    area_.setDocumentMode(true);
}

// Vertical tiles stand side by side at full height; horizontal ones are
// stacked at full width.
void mdi_arranger::tile(bool side_by_side) {
    const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
    const QRect room = area_.viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        if (side_by_side) {
            const int left = room.width() * i / count;
            windows[i]->setGeometry(left, 0, room.width() * (i + 1) / count - left, room.height());
        } else {
            const int top = room.height() * i / count;
            windows[i]->setGeometry(0, top, room.width(), room.height() * (i + 1) / count - top);
        }
    }
}

// Every window is the room less the stagger of the whole stack, and never
// less than two thirds of the room, so a session behind a cascade keeps a
// size worth reading. A stack too deep for that starts over at the top left.
// The active window comes last, in front with its title bar free.
void mdi_arranger::cascade_windows() {
    const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::ActivationHistoryOrder);
    if (windows.isEmpty()) return;
    const QRect room = area_.viewport()->rect();
    QMdiSubWindow* const first = windows.first();
    const int step =
        std::max(1, first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first));
    const int stagger = step * (static_cast<int>(windows.size()) - 1);
    const QSize size(std::max(room.width() * 2 / 3, room.width() - stagger),
                     std::max(room.height() * 2 / 3, room.height() - stagger));
    const int places =
        1 + std::min(room.width() - size.width(), room.height() - size.height()) / step;
    for (int i = 0; i < windows.size(); ++i) {
        const int offset = (i % places) * step;
        windows[i]->setGeometry(QRect(QPoint(offset, offset), size));
        windows[i]->raise();
    }
}
