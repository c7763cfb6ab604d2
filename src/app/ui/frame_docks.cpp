#include "frame_docks.h"

#include "string_table.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

QDockWidget* make_pane(QMainWindow& frame, const char* name, QWidget* content) {
    auto* pane = new QDockWidget(&frame);
    pane->setObjectName(QString::fromLatin1(name)); // the key of its place in the saved layout
    pane->setWidget(content);
    return pane;
}

QWidget* output_page() {
    auto* page = new QPlainTextEdit;
    page->setReadOnly(true);
    return page;
}

} // namespace

frame_docks::frame_docks(QMainWindow& frame) : output_tabs_(new QTabWidget) {
    output_tabs_->setTabPosition(QTabWidget::South);
    output_tabs_->setDocumentMode(true);
    output_tabs_->addTab(output_page(), QString());
    output_tabs_->addTab(output_page(), QString());

    auto* hosts = new QTreeWidget;
    hosts->setHeaderHidden(true);
    host_view_ = make_pane(frame, "HostView", hosts);
    button_bar_ = make_pane(frame, "ButtonBar", new QWidget);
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

void frame_docks::show_host_view() {
    host_view_->show();
    host_view_->raise();
    if (host_view_->isFloating()) host_view_->activateWindow();
}

void frame_docks::retranslate() {
    host_view_->setWindowTitle(tr_id(ids::host_view_pane));
    button_bar_->setWindowTitle(tr_id(ids::button_bar_pane));
    output_->setWindowTitle(tr_id(ids::output_pane));
    output_tabs_->setTabText(chat_tab, tr_id(ids::chat_window_tab));
    output_tabs_->setTabText(tracer_tab, tr_id(ids::tiny_server_tab));
}
