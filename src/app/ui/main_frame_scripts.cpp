// The frame's scripts and tab groups: Run Script... and Stop Script on the
// active terminal tab, input to many terminal tabs (all of them or those
// of one host group), and the sessions a crashed run left behind.

#include "app/param_store.h"
#include "app/script_engine.h"
#include "base/ui/string_table.h"
#include "button_bar/button_bar.h"
#include "hosts/host_view.h"
#include "main_frame.h"
#include "terminal/ui/terminal_view.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>

namespace {

// The colour of the tab titles of tabs that receive input sent to many.
const QColor receiving_colour(0xC0, 0x50, 0x00);

QString group_label(const group_path& path) {
    QStringList names;
    for (const std::string& name : path)
        names << QString::fromStdString(name).replace(u'&', QStringLiteral("&&"));
    return names.join(QStringLiteral(" / "));
}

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
        set_broadcast(commands_[ID_WINDOW_BROADCAST].isChecked(), std::nullopt);
    });
    QAction& targets = commands_[ID_WINDOW_BROADCAST_TO];
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, menu, [this, menu] { fill_input_targets(*menu); });
    targets.setMenu(menu);
    targets.setEnabled(true);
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

std::vector<send_queue*> CMainFrame::active_input() {
    std::vector<send_queue*> queues;
    if (broadcast_) {
        for (CTerminalView* view : terminal_tabs())
            if (receives_input(*view)) queues.push_back(&view->session().input());
    } else if (CTerminalView* view = active_terminal()) {
        queues.push_back(&view->session().input());
    }
    return queues;
}

void CMainFrame::send_input_to(std::optional<group_path> group) {
    set_broadcast(true, std::move(group));
}

// The Window menu's check mark stands for "every tab" only.
void CMainFrame::set_broadcast(bool on, std::optional<group_path> group) {
    broadcast_ = on;
    input_group_ = on ? std::move(group) : std::nullopt;
    commands_[ID_WINDOW_BROADCAST].setChecked(on && !input_group_);
    mark_receiving_tabs();
}

// A group that is gone from the catalogue holds no tab: its input goes
// nowhere rather than to every tab.
bool CMainFrame::receives_input(const CTerminalView& view) {
    if (!input_group_) return true;
    const host_group* group = find_group(catalogue(), *input_group_);
    return group && holds_host(*group, view.host().uuid);
}

const host_group& CMainFrame::catalogue() {
    docks_.host_view().sync();
    return store_.host_manager().root();
}

void CMainFrame::fill_input_targets(QMenu& menu) {
    menu.clear();
    const auto add = [&](const QString& text, bool chosen, auto choose) {
        QAction* entry = menu.addAction(text);
        entry->setCheckable(true);
        entry->setChecked(chosen);
        connect(entry, &QAction::triggered, this, choose);
    };
    add(tr_id(ids::broadcast_active_tab), !broadcast_,
        [this] { set_broadcast(false, std::nullopt); });
    add(tr_id(ids::broadcast_all_tabs), broadcast_ && !input_group_,
        [this] { set_broadcast(true, std::nullopt); });
    const std::vector<group_path> groups = group_paths(catalogue());
    if (!groups.empty()) menu.addSeparator();
    for (const group_path& path : groups)
        add(group_label(path), broadcast_ && input_group_ == path,
            [this, path] { set_broadcast(true, path); });
}

void CMainFrame::mark_receiving_tabs() {
    const bool tabbed = arranger_.mode() == mdi_arranger::tabs;
    auto* tabs = tabbed ? mdi_->findChild<QTabBar*>() : nullptr;
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow& child = *children[i];
        const auto* view = qobject_cast<CTerminalView*>(child.widget());
        const bool receiving = broadcast_ && view && receives_input(*view);
        if (tabs && i < tabs->count()) {
            tabs->setTabTextColor(i, receiving ? receiving_colour : QColor());
            tabs->setTabToolTip(i, receiving ? tr_id(ids::broadcast_tab_mark) : QString());
        }
        if (!child.widget()) continue;
        // Tiles and cascades have no tab bar: their captions carry the mark.
        const QString title = child.widget()->windowTitle();
        child.setWindowTitle(receiving && !tabbed ? tr_format(ids::broadcast_caption_mark,
                                                              title.toUtf8().constData())
                                                  : title);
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
