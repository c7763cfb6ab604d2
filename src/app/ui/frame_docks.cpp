#include "frame_docks.h"

#include "app/param_store.h"
#include "base/ui/frame_commands.h"
#include "base/ui/string_table.h"
#include "button_bar/button_bar.h"
#include "hosts/host_view.h"
#include "output/chat_window.h"
#include "output/log_ctrl.h"
#include "session/tunnel_board.h"
#include "session/ui/tunnels_pane.h"

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>

namespace {

QDockWidget* make_pane(QMainWindow& frame, const char* name, QWidget* content) {
    auto* pane = new QDockWidget(&frame);
    pane->setObjectName(QString::fromLatin1(name)); // the key of its place in the saved layout
    pane->setWidget(content);
    return pane;
}

} // namespace

frame_docks::frame_docks(QMainWindow& frame, param_store& store, terminal_input input)
    : chat_(new CChatPane(input)), tracer_(new CLogCtrl),
      bar_(new CButtonBar(
          store.button_bar(), [&store] { store.schedule_save(); }, input)),
      tunnels_(new CTunnelsPane(tunnel_board::shared())) {
    host_view_ = make_pane(frame, "HostView", nullptr);
    chat_pane_ = make_pane(frame, "ChatWindow", chat_);
    tracer_pane_ = make_pane(frame, "TinyServerTracer", tracer_);
    button_bar_ = make_pane(frame, "ButtonBar", bar_);
    tunnels_pane_ = make_pane(frame, "Tunnels", tunnels_);

    // The button bar is a strip of buttons, without a caption to drag it by;
    // it can still be hidden and shown again.
    auto* no_caption = new QWidget(button_bar_);
    (new QHBoxLayout(no_caption))->setContentsMargins(0, 0, 0, 0);
    button_bar_->setTitleBarWidget(no_caption);
    button_bar_->setFeatures(QDockWidget::DockWidgetClosable);
    button_bar_->setAllowedAreas(Qt::BottomDockWidgetArea);

    frame.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    frame.addDockWidget(Qt::LeftDockWidgetArea, host_view_);
    frame.addDockWidget(Qt::BottomDockWidgetArea, chat_pane_);
    frame.addDockWidget(Qt::BottomDockWidgetArea, button_bar_);
    frame.splitDockWidget(chat_pane_, button_bar_, Qt::Vertical);
    frame.tabifyDockWidget(chat_pane_, tracer_pane_);
    frame.addDockWidget(Qt::RightDockWidgetArea, tunnels_pane_);
    tunnels_pane_->hide();
    chat_pane_->raise();
    frame.resizeDocks({host_view_}, {200}, Qt::Horizontal);
    frame.resizeDocks({chat_pane_, button_bar_}, {100, 35}, Qt::Vertical);
    retranslate();
}

CChatWindow& frame_docks::chat() {
    return chat_->chat();
}

void frame_docks::set_host_view(CHostView* hosts) {
    hosts_ = hosts;
    host_view_->setWidget(hosts);
    retranslate();
}

// The panes' contents carry their panes' names for screen readers.
void frame_docks::retranslate() {
    host_view_->setWindowTitle(tr_id(ids::host_view_pane));
    if (hosts_) hosts_->setAccessibleName(tr_id(ids::host_view_pane));
    chat_pane_->setWindowTitle(tr_id(ids::chat_window_tab));
    chat_->chat().setAccessibleName(tr_id(ids::chat_window_tab));
    chat_->retranslate();
    tracer_pane_->setWindowTitle(tr_id(ids::tiny_server_tab));
    tracer_->setAccessibleName(tr_id(ids::tiny_server_tab));
    button_bar_->setWindowTitle(tr_id(ids::button_bar_pane));
    tunnels_pane_->setWindowTitle(tr_id(ids::tunnels_title));
    tunnels_->retranslate();
}

// A pane reports whether it can be seen whenever that changes, also when a
// tab of its group is chosen; the check mark takes the report, so the
// command's own toggle of the mark tells what the user asked for.
void bind_pane_toggle(frame_commands& commands, int id, QDockWidget& pane) {
    QAction& command = commands[id];
    command.setCheckable(true);
    command.setChecked(pane.isVisible());
    QObject::connect(&pane, &QDockWidget::visibilityChanged, &command, &QAction::setChecked);
    commands.bind(id, [&command, &pane] {
        if (!command.isChecked()) {
            pane.close();
            return;
        }
        pane.show();
        pane.raise();
        if (pane.isFloating()) pane.activateWindow();
    });
}
