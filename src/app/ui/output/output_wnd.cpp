#include "output_wnd.h"

#include "base/ui/string_table.h"
#include "chat_window.h"
#include "log_ctrl.h"

COutputWnd::COutputWnd(terminal_input input, QWidget* parent)
    : QTabWidget(parent), chat_(new CChatWindow(std::move(input))), tracer_(new CLogCtrl) {
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
    addTab(chat_, QString());
    addTab(tracer_, QString());
    retranslate();
}

void COutputWnd::retranslate() {
    setTabText(chat_tab, tr_id(ids::chat_window_tab));
    setTabText(tracer_tab, tr_id(ids::tiny_server_tab));
    // What a screen reader calls the two text areas.
    chat_->setAccessibleName(tr_id(ids::chat_window_tab));
    tracer_->setAccessibleName(tr_id(ids::tiny_server_tab));
}
