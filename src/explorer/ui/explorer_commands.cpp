#include "explorer_commands.h"

#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "explorer_view.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTimer>

CExplorerView* active_explorer(session_frame& frame) {
    QMdiSubWindow* child = frame.current_child();
    return child ? qobject_cast<CExplorerView*>(child->widget()) : nullptr;
}

namespace {

struct explorer_command {
    int id;
    void (CExplorerView::*act)();
    bool needs_selection; // else it needs none: Refresh refreshes only without one
    bool always;          // enabled on any explorer tab
};

constexpr explorer_command commands[] = {
    {ID_EXPLORER_REFRESH, &CExplorerView::refresh, false, false},
    {ID_EXPLORER_DOWNLOAD, &CExplorerView::download, true, false},
    {ID_EXPLORER_UPLOAD, &CExplorerView::upload, false, true},
    {ID_EXPLORER_MODIFY, &CExplorerView::modify, true, false},
    {ID_EXPLORER_DELETE, &CExplorerView::remove, true, false},
};

void refresh_states(session_frame& frame) {
    CExplorerView* view = active_explorer(frame);
    const bool selected = view && view->has_selection();
    for (const explorer_command& command : commands)
        frame.commands()[command.id].setEnabled(
            view && (command.always || command.needs_selection == selected));
}

} // namespace

void bind_explorer_commands(session_frame& frame) {
    for (const explorer_command& command : commands)
        frame.commands().bind(command.id, [&frame, act = command.act] {
            if (CExplorerView* view = active_explorer(frame)) (view->*act)();
        });
    // Like the terminal's commands, the states follow the active tab and
    // its selection on a short timer.
    auto* states = new QTimer(&frame.dialog_parent());
    states->setInterval(100);
    QObject::connect(states, &QTimer::timeout, &frame.dialog_parent(),
                     [&frame] { refresh_states(frame); });
    states->start();
    refresh_states(frame);
}
