// The main frame's own commands. Commands that belong to windows still to
// come (session view, explorer, options and tool dialogs) stay unbound, and
// so disabled, until those windows bind them.

#include "app/new_host_record.h"
#include "app/param_store.h"
#include "app_looks.h"
#include "base/ui/string_table.h"
#include "base/ui/translator.h"
#include "button_bar/button_bar.h"
#include "isp/ui/stm32_isp_dlg.h"
#include "main_frame.h"
#include "options/options_commands.h"
#include "quarkle/ui/quarkle_dlg.h"
#include "recent_files.h"
#include "toolbar_customize_dlg.h"
#include "windows_dlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QStatusBar>

namespace {

int language_command(int key) {
    return key == 1 ? ID_LANGUAGE_CHINESE : ID_LANGUAGE_ENGLISH;
}

} // namespace

void CMainFrame::bind_commands() {
    bind_file_commands();
    bind_view_commands();
    bind_choices();
    bind_script_commands();
    bind_options_commands(*this, store_);
    commands_.bind(ID_STM32_ISP, [this] { CStm32ISPDlg(this).exec(); });
    commands_.bind(ID_QUARKLE, [this] { run_quarkle_dlg(this); });
}

void CMainFrame::bind_file_commands() {
    commands_.bind(ID_FILE_OPEN, [this] { choose_file(); });
    commands_.bind(ID_FILE_CLOSE, [this] { mdi_->closeActiveSubWindow(); });
    commands_.bind(ID_APP_EXIT, [this] { close(); });
    for (int i = 0; i < recent_files::capacity; ++i)
        commands_.bind(ID_FILE_MRU_FILE1 + i, [this, i] {
            const QStringList files = recent_files::list();
            if (i < files.size()) open_file(files[i]);
        });
}

void CMainFrame::bind_view_commands() {
    bind_pane_toggle(commands_, ID_VIEW_HOSTVIEW, docks_.host_view_pane());
    bind_pane_toggle(commands_, ID_VIEW_CHAT_WINDOW, docks_.chat_pane());
    bind_pane_toggle(commands_, ID_VIEW_TRACER, docks_.tracer_pane());
    bind_pane_toggle(commands_, ID_VIEW_TUNNELS, docks_.tunnels_pane());
    QAction& status_bar = commands_[ID_VIEW_STATUS_BAR];
    status_bar.setCheckable(true);
    status_bar.setChecked(true);
    commands_.bind(ID_VIEW_STATUS_BAR,
                   [this] { statusBar()->setVisible(commands_[ID_VIEW_STATUS_BAR].isChecked()); });
    // Full screen keeps the maximised state underneath, to come back to.
    QAction& full_screen = commands_[ID_VIEW_FULL_SCREEN];
    full_screen.setCheckable(true);
    commands_.bind(ID_VIEW_FULL_SCREEN, [this] {
        const bool on = commands_[ID_VIEW_FULL_SCREEN].isChecked();
        setWindowState(on ? windowState() | Qt::WindowFullScreen
                          : windowState() & ~Qt::WindowFullScreen);
    });
    commands_.bind(ID_VIEW_CUSTOMIZE,
                   [this] { toolbar_customize_dlg(toolbar_, commands_, this).exec(); });
    commands_.bind(ID_WINDOW_MANAGER, [this] { windows_dlg(*mdi_, this).exec(); });
}

// The looks, the languages and the arrangements: one of each is checked.
void CMainFrame::bind_choices() {
    const int look = app_looks::stored();
    app_looks::apply(look);
    bind_checked_group({ID_VIEW_APPLOOK_SYSTEM, ID_VIEW_APPLOOK_LIGHT, ID_VIEW_APPLOOK_DARK,
                        ID_VIEW_APPLOOK_HIGH_CONTRAST},
                       look, [this](int id) { set_look(id); });
    bind_checked_group({ID_LANGUAGE_ENGLISH, ID_LANGUAGE_CHINESE},
                       language_command(store_.system().language),
                       [this](int id) { switch_language(id == ID_LANGUAGE_CHINESE ? 1 : 0); });
    bind_checked_group(
        {ID_WINDOW_TABS, ID_WINDOW_TILE_VERT, ID_WINDOW_TILE_HORZ, ID_WINDOW_CASCADE},
        ID_WINDOW_TABS, [this](int id) { arrange(id); });
}

// One choice of several, each a checkable command; `choose` gets the command's id.
void CMainFrame::bind_checked_group(std::initializer_list<int> ids, int checked,
                                    std::function<void(int)> choose) {
    auto* group = new QActionGroup(this);
    for (const int id : ids) {
        QAction& command = commands_[id];
        command.setCheckable(true);
        command.setChecked(id == checked);
        group->addAction(&command);
        commands_.bind(id, [choose, id] { choose(id); });
    }
}

void CMainFrame::choose_file() {
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QString(), tr_id(ids::all_files_filter));
    if (!file.isEmpty()) open_file(file);
}

bool CMainFrame::open_file(const QString& path) {
    host_record host = new_host_record(store_);
    host.name = QFileInfo(path).fileName().toStdString();
    host.connection.kind = kind_echo;
    host.connection.echo.file = path.toStdString();
    recent_files::add(path);
    show_recent_files();
    return open_session(host);
}

// With no recent file the first entry stands disabled as "Recent File".
void CMainFrame::show_recent_files() {
    const QStringList files = recent_files::list();
    for (int i = 0; i < recent_files::capacity; ++i) {
        QAction& entry = commands_[ID_FILE_MRU_FILE1 + i];
        if (i < files.size()) {
            entry.setText(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
        } else if (i == 0) {
            entry.setText(tr_id(ids::menu_text(ID_FILE_MRU_FILE1)));
        }
        entry.setEnabled(i < files.size());
        entry.setVisible(i == 0 || i < files.size());
    }
}

void CMainFrame::set_look(int id) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app_looks::apply(id);
    app_looks::store(id);
    QApplication::restoreOverrideCursor();
}

// Installing the translation is the whole switch: its LanguageChange reaches
// every open window, and each sets its texts again.
void CMainFrame::switch_language(int key) {
    const bool switched = key != store_.system().language && translator_.install(key);
    if (switched) store_.system().language = key;
    commands_[language_command(store_.system().language)].setChecked(true);
    if (switched) inform_(tr_id(ids::language_switched), tr_id(ids::caption_information));
}

void CMainFrame::arrange(int id) {
    switch (id) {
    case ID_WINDOW_TILE_VERT: arranger_.arrange(mdi_arranger::tile_vertical); break;
    case ID_WINDOW_TILE_HORZ: arranger_.arrange(mdi_arranger::tile_horizontal); break;
    case ID_WINDOW_CASCADE: arranger_.arrange(mdi_arranger::cascade); break;
    default: arranger_.arrange(mdi_arranger::tabs); break;
    }
    watch_tab_bar();
    mark_receiving_tabs();
}
