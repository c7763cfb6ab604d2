#include "main_frame.h"

#include "app/new_host_record.h"
#include "app/param_store.h"
#include "base/ui/string_table.h"
#include "document_templates.h"
#include "explorer/ui/progress_dlg.h"
#include "hosts/host_view.h"
#include "options/options_commands.h"
#include "output/log_ctrl.h"
#include "platform/messages.h"
#include "platform/time_text.h"
#include "session/tab_titles.h"
#include "session/ui/ssh2_prompts.h"
#include "terminal/apply_scheme.h"
#include "terminal/ui/terminal_view.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <filesystem>

namespace {

constexpr const char* geometry_key = "MainFrame/Geometry";
constexpr const char* state_key = "MainFrame/State";
// The version of the panes' layout: 1 since the chat window and the tracer
// are panes of their own. A layout of an older version is not restored.
constexpr int layout_version = 1;

} // namespace

CMainFrame::CMainFrame(param_store& store, const document_templates& templates,
                       ui_translator& translator)
    : store_(store), templates_(templates), translator_(translator),
      messages_(*this, [this](unsigned msg, std::uintptr_t wparam,
                              std::intptr_t lparam) { return on_message(msg, wparam, lparam); }),
      progress_(new CProgressDlg(this)), inform_(inform_ok), mdi_(new QMdiArea(this)),
      commands_(*this), toolbar_(*this, commands_),
      docks_(*this, store, [this] { return active_input(); }), menus_(*this, commands_),
      status_(*statusBar(), store.terminal_appearance(),
              [this]() -> QWidget* {
                  QMdiSubWindow* child = current_child();
                  return child ? child->widget() : nullptr;
              }),
      arranger_(*mdi_),
      journal_(std::filesystem::path(store.path()).parent_path().string(), store.secrets()) {
    setCentralWidget(mdi_);
    mdi_->viewport()->installEventFilter(this);
    watch_tab_bar();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::sessions_changed);
    auto* hosts = new CHostView(store_, opener_);
    docks_.set_host_view(hosts);
    connect(hosts, &CHostView::host_edited, this,
            [this](const host_record& host) { copy_to_sessions(*this, store_, host); });
    bind_commands();
    restore_layout();
    retranslate();
}

// Hidden first, so that the panes and bars report no visibility changes to a
// frame that is half gone; then the sessions end while all they may reach exists.
CMainFrame::~CMainFrame() {
    messages_.close();
    hide();
    delete mdi_;
}

void CMainFrame::set_message_boxes(ask_function ask, inform_function inform) {
    ask_ = std::move(ask);
    inform_ = std::move(inform);
}

// The document takes a copy of the host with its colours resolved from the
// current scheme; the view then makes and starts its transport.
bool CMainFrame::open_session(const host_record& host) {
    host_record prepared = host;
    apply_scheme(prepared.terminal, store_.color_schemes(), store_.ansi_color());
    session_view* view = templates_.open_document(prepared);
    if (!view) return false;
    QMdiSubWindow* child = mdi_->addSubWindow(&view->widget());
    child->installEventFilter(this); // its caption's context menu
    // A caption carrying the receiving mark follows the view's title.
    connect(&view->widget(), &QWidget::windowTitleChanged, this, &CMainFrame::mark_receiving_tabs);
    if (arranger_.mode() == mdi_arranger::tabs)
        child->showMaximized();
    else
        child->show();
    mdi_->setActiveSubWindow(child);
    // Neither the opening nor the closing of a window is announced while
    // the frame is hidden or inactive, as it is during the start-up.
    connect(child, &QObject::destroyed, this, &CMainFrame::sessions_changed, Qt::QueuedConnection);
    if (auto* base = qobject_cast<CBaseView*>(&view->widget()))
        connect(base, &CBaseView::tab_text_changed, this, &CMainFrame::titles_changed);
    sessions_changed();
    view->start();
    view->messages().post(WM_FOCUS_VIEW, 0, 0);
    return true;
}

host_record CMainFrame::new_host() const {
    return new_host_record(store_);
}

void CMainFrame::keep_host(const host_record& host) {
    docks_.host_view().add_host(host);
}

// The SSH2 login prompts and host-key question answer here, and the
// transfers' progress goes to their dialog.
std::intptr_t CMainFrame::on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
    if (const std::optional<std::intptr_t> answer = progress_->relay(msg, wparam)) return *answer;
    // The prompts write into the catalogue itself: the tree's own edits go
    // there first, and the tree shows the catalogue again after a write.
    docks_.host_view().sync();
    const ssh2_prompt_context context{this, &store_.host_manager(),
                                      [this] {
                                          docks_.host_view().reload();
                                          store_.schedule_save();
                                      },
                                      [this] { return messages_.answer_abandoned(); },
                                      &ssh2_retries_};
    return answer_ssh2_prompt(msg, wparam, lparam, context).value_or(0);
}

void CMainFrame::report_notice(const QString& source, const QString& text) {
    status_.show_message(text);
    const std::string line = platform::time_text(std::time(nullptr)) + " [" + source.toStdString() +
                             "] " + text.toStdString() + "\r\n";
    docks_.tracer().append(line);
}

bool CMainFrame::event(QEvent* event) {
    return messages_.deliver(event) || QMainWindow::event(event);
}

void CMainFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The window manager may end full screen too; the check mark follows.
    if (event->type() == QEvent::WindowStateChange)
        commands_[ID_VIEW_FULL_SCREEN].setChecked(isFullScreen());
    QMainWindow::changeEvent(event);
}

void CMainFrame::close_confirmed() {
    ask_ = [](const QString&, const QString&) { return true; };
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    const bool all = store_.default_session().session_type == default_session_param::open_last;
    if (!confirm_close(store_, open_sessions(all), ask_)) {
        event->ignore();
        return;
    }
    app_closing_ = true;
    journal_.clear(); // a clean exit leaves nothing to reopen
    save_layout();
    messages_.close();
    mdi_->closeAllSubWindows();
    event->accept();
}

// Copies of the open sessions' hosts, kind by kind and in the order the
// tabs were opened; only the first when `all` is not set.
std::vector<host_record> CMainFrame::open_sessions(bool all) const {
    std::vector<host_record> hosts;
    for (const int kind : templates_.kinds()) {
        for (QMdiSubWindow* child : mdi_->subWindowList(QMdiArea::CreationOrder)) {
            const auto* view = dynamic_cast<const session_view*>(child->widget());
            if (!view || view->host().view_kind != kind) continue;
            hosts.push_back(view->host());
            if (!all) return hosts;
        }
    }
    return hosts;
}

// The active window, or while none is (the frame is not active), the one
// that was active last.
QMdiSubWindow* CMainFrame::current_child() const {
    if (QMdiSubWindow* child = mdi_->currentSubWindow()) return child;
    const QList<QMdiSubWindow*> children = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
    return children.isEmpty() ? nullptr : children.last();
}

void CMainFrame::sessions_changed() {
    QMdiSubWindow* child = current_child();
    menus_.show_form(child != nullptr);
    titles_changed();
    status_.child_activated();
    tab_list_.sessions_changed();
    mark_receiving_tabs();
    if (!app_closing_) journal_.record(open_sessions(true));
}

void CMainFrame::titles_changed() {
    retitle_tabs();
    QMdiSubWindow* child = current_child();
    const QString program = tr_id(ids::program_name);
    // The view's own title: a tiled caption may carry the input mark.
    setWindowTitle(child && child->widget()
                       ? child->widget()->windowTitle() + QStringLiteral(" - ") + program
                       : program);
}

// Tabs are numbered in the order they were opened, so an older tab keeps
// its text when a newer one takes the same.
void CMainFrame::retitle_tabs() {
    std::vector<CBaseView*> views;
    std::vector<std::string> texts;
    for (QMdiSubWindow* child : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* view = qobject_cast<CBaseView*>(child->widget())) {
            views.push_back(view);
            texts.push_back(view->tab_text().toStdString());
        }
    }
    const std::vector<std::string> titles = distinct_tab_titles(texts);
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->setWindowTitle(QString::fromStdString(titles[i]));
}

// The tab bar exists only while the windows show as tabs, and is made anew
// each time they do.
void CMainFrame::watch_tab_bar() {
    if (auto* tabs = mdi_->findChild<QTabBar*>()) tabs->installEventFilter(this);
    tab_list_.attach();
}

// The event types are looked at first: the watched widgets also report
// while the MDI area is being destroyed, when it must not be asked anything.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == mdi_->viewport()) {
        // A double click on the empty background asks for a new session.
        if (commands_[ID_FILE_NEW].isEnabled()) commands_[ID_FILE_NEW].trigger();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto& context = static_cast<const QContextMenuEvent&>(*event);
        if (QMdiSubWindow* child = session_under(*watched, context.pos())) {
            show_session_popup(*child, context.globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The session window whose tab, or whose caption in tiles and cascades, is
// at `at` in `watched`. Qt's own window menu stays on the caption's icon,
// which a left click opens.
QMdiSubWindow* CMainFrame::session_under(QObject& watched, const QPoint& at) const {
    if (auto* tabs = qobject_cast<QTabBar*>(&watched)) {
        const int index = tabs->tabAt(at);
        const QList<QMdiSubWindow*> children = mdi_->subWindowList();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    auto* child = qobject_cast<QMdiSubWindow*>(&watched);
    return child && child->widget() && at.y() < child->widget()->y() ? child : nullptr;
}

void CMainFrame::show_session_popup(QMdiSubWindow& child, const QPoint& at) {
    mdi_->setActiveSubWindow(&child);
    menus_.session_popup().exec(at);
}

QMenu* CMainFrame::createPopupMenu() {
    auto* menu = new QMenu(this);
    fill_pane_menu(*menu, *this, commands_);
    return menu;
}

void CMainFrame::restore_layout() {
    const QSettings settings;
    if (!restoreGeometry(settings.value(geometry_key).toByteArray())) {
        // Also without a window manager that could maximize it, the frame fills the screen.
        setGeometry(screen()->availableGeometry());
        setWindowState(Qt::WindowMaximized);
    }
    restoreState(settings.value(state_key).toByteArray(), layout_version);
}

void CMainFrame::save_layout() const {
    QSettings settings;
    settings.setValue(geometry_key, saveGeometry());
    settings.setValue(state_key, saveState(layout_version));
}

void CMainFrame::retranslate() {
    commands_.retranslate();
    menus_.retranslate();
    toolbar_.retranslate();
    docks_.retranslate();
    status_.retranslate();
    tab_list_.retranslate();
    show_recent_files();
    sessions_changed();
}
