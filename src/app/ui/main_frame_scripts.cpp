// The frame's scripts and tab groups: Run Script... and Stop Script on the
// active terminal tab, input to all terminal tabs, and the sessions a
// crashed run left behind.

#include "app/param_store.h"
#include "app/script_engine.h"
#include "base/ui/string_table.h"
#include "button_bar/button_bar.h"
#include "main_frame.h"
#include "terminal/ui/terminal_view.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

namespace {

// The colour of the tab titles of tabs that receive input sent to all.
const QColor receiving_colour(0xC0, 0x50, 0x00);

} // namespace

void CMainFrame::bind_script_commands() {
    commands_.bind(ID_RUN_SCRIPT, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          tr_id(ids::script_file_filter));
        if (!path.isEmpty()) run_script_file(path);
    });
    commands_.bind(ID_STOP_SCRIPT, [this] {
        if (CTerminalView* view = active_terminal()) scripts_.stop(*view);
    });
    QAction& broadcast = commands_[ID_WINDOW_BROADCAST];
    broadcast.setCheckable(true);
    commands_.bind(ID_WINDOW_BROADCAST, [this] {
        broadcast_ = commands_[ID_WINDOW_BROADCAST].isChecked();
        mark_receiving_tabs();
    });
    // A click while the tab's script still runs offers to stop that one.
    docks_.button_bar().set_session_runner(
        [this](const std::string& name, const std::string& script) {
            CTerminalView* view = active_terminal();
            if (!view) return;
            if (scripts_.running(*view))
                scripts_.offer_stop(*view);
            else
                scripts_.start(*view, {script, name, false});
        });
}

bool CMainFrame::run_script_file(const QString& path, bool new_tab) {
    const QString name = QFileInfo(path).fileName();
    CTerminalView* view = active_terminal();
    if (!view) {
        inform_(tr_format(ids::script_no_terminal, name.toUtf8().constData()),
                tr_id(ids::caption_error));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        inform_(tr_format(ids::script_file_unreadable, path.toUtf8().constData()),
                tr_id(ids::caption_error));
        return false;
    }
    return scripts_.start(*view, {file.readAll().toStdString(), name.toStdString(), true, new_tab});
}

CTerminalView* CMainFrame::active_terminal() const {
    QMdiSubWindow* child = current_child();
    return child ? qobject_cast<CTerminalView*>(child->widget()) : nullptr;
}

std::vector<CTerminalView*> CMainFrame::terminal_tabs() const {
    std::vector<CTerminalView*> views;
    for (QMdiSubWindow* child : mdi_->subWindowList())
        if (auto* view = qobject_cast<CTerminalView*>(child->widget())) views.push_back(view);
    return views;
}

std::vector<send_queue*> CMainFrame::active_input() const {
    std::vector<send_queue*> queues;
    if (broadcast_) {
        for (CTerminalView* view : terminal_tabs())
            queues.push_back(&view->session().input());
    } else if (CTerminalView* view = active_terminal()) {
        queues.push_back(&view->session().input());
    }
    return queues;
}

void CMainFrame::mark_receiving_tabs() {
    auto* tabs = mdi_->findChild<QTabBar*>();
    if (!tabs) return;
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    for (int i = 0; i < tabs->count() && i < children.size(); ++i) {
        const bool receiving = broadcast_ && qobject_cast<CTerminalView*>(children[i]->widget());
        tabs->setTabTextColor(i, receiving ? receiving_colour : QColor());
        tabs->setTabToolTip(i, receiving ? tr_id(ids::broadcast_tab_mark) : QString());
    }
}

void CMainFrame::offer_left_behind(const std::vector<host_record>& hosts) {
    if (hosts.empty()) return;
    if (ask_(tr_format(ids::reopen_sessions_question, static_cast<int>(hosts.size())),
             tr_id(ids::caption_confirm)))
        for (const host_record& host : hosts)
            open_session(host);
    journal_.record(open_sessions(true));
}
