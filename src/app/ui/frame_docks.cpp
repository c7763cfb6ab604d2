#include "frame_docks.h"

#include "app/param_store.h"
#include "base/ui/string_table.h"
#include "button_bar/button_bar.h"
#include "hosts/host_view.h"
#include "output/output_wnd.h"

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
    : output_tabs_(new COutputWnd(input)),
      bar_(new CButtonBar(
          store.button_bar(), [&store] { store.schedule_save(); }, input)) {
    host_view_ = make_pane(frame, "HostView", nullptr);
    button_bar_ = make_pane(frame, "ButtonBar", bar_);
    output_ = make_pane(frame, "Output", output_tabs_);

    // The button bar is a strip of buttons, without a caption to drag it by.
    auto* no_caption = new QWidget(button_bar_);
    (new QHBoxLayout(no_caption))->setContentsMargins(0, 0, 0, 0);
    button_bar_->setTitleBarWidget(no_caption);
    button_bar_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    button_bar_->setAllowedAreas(Qt::BottomDockWidgetArea);

    frame.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    frame.addDockWidget(Qt::LeftDockWidgetArea, host_view_);
    frame.addDockWidget(Qt::BottomDockWidgetArea, output_);
    frame.addDockWidget(Qt::BottomDockWidgetArea, button_bar_);
    frame.splitDockWidget(output_, button_bar_, Qt::Vertical);
    frame.resizeDocks({host_view_}, {200}, Qt::Horizontal);
    frame.resizeDocks({output_, button_bar_}, {100, 35}, Qt::Vertical);
    retranslate();
}

void frame_docks::toggle_output(int tab) {
    if (output_shows(tab)) {
        output_->hide();
        return;
    }
    output_->show();
    output_->raise();
    output_tabs_->setCurrentIndex(tab);
}

bool frame_docks::output_shows(int tab) const {
    return !output_->isHidden() && output_tabs_->currentIndex() == tab;
}

CChatWindow& frame_docks::chat() {
    return output_tabs_->chat();
}

CLogCtrl& frame_docks::tracer() {
    return output_tabs_->tracer();
}

void frame_docks::show_host_view() {
    host_view_->show();
    host_view_->raise();
    if (host_view_->isFloating()) host_view_->activateWindow();
}

void frame_docks::set_host_view(CHostView* hosts) {
    hosts_ = hosts;
    host_view_->setWidget(hosts);
    retranslate();
}

void frame_docks::retranslate() {
    host_view_->setWindowTitle(tr_id(ids::host_view_pane));
    if (hosts_) hosts_->setAccessibleName(tr_id(ids::host_view_pane));
    button_bar_->setWindowTitle(tr_id(ids::button_bar_pane));
    output_->setWindowTitle(tr_id(ids::output_pane));
    output_tabs_->retranslate();
}
