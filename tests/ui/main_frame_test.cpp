// The main frame: its close handler, window arrangement, session list and
// session menu, status panes, pane toggles and detachable Output tabs, menu
// forms, command prompts, language switch, looks and recent files, with
// echo sessions replaying a recorded capture.

#include "app/param_store.h"
#include "app/ui/app_looks.h"
#include "app/ui/button_bar/icon_button.h"
#include "app/ui/document_templates.h"
#include "app/ui/frame_toolbar.h"
#include "app/ui/hosts/host_view.h"
#include "app/ui/main_frame.h"
#include "app/ui/output/chat_window.h"
#include "app/ui/output/log_ctrl.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "app/ui/windows_dlg.h"
#include "base/ui/command_ids.h"
#include "base/ui/string_table.h"
#include "base/ui/translator.h"
#include "support/terminal_frame.h"
#include "terminal/file_logger.h"
#include "terminal/ui/terminal_view.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {

const std::string small_capture = VANTREL_FIXTURES "/replay_small.cap";

host_record echo_host(const QString& name) {
    host_record host = make_host_record();
    host.name = name.toStdString();
    host.connection.kind = kind_echo;
    host.connection.echo.file = small_capture;
    return host;
}

// A frame on a configuration and profile of its own, whose message boxes
// are answered by the test.
struct frame_fixture : test_support::terminal_frame {
    frame_fixture() {
        start({1000, 700});
        frame->set_message_boxes(
            [this](const QString& text, const QString& caption) {
                questions << text + '|' + caption;
                return answer;
            },
            [this](const QString& text, const QString&) { notes << text; });
    }

    void open(std::initializer_list<const char*> names) {
        for (const char* name : names)
            QVERIFY(frame->open_session(echo_host(QString::fromLatin1(name))));
    }
    QList<QMdiSubWindow*> children() const { return frame->mdi().subWindowList(); }
    QAction& command(int id) { return frame->commands()[id]; }
    QStringList menu_titles() const {
        QStringList titles;
        for (const QAction* menu : frame->menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    QStringList questions;
    QStringList notes;
    bool answer = true;
};

// Whether the user can see `pane`: shown, and not behind another pane's tab.
bool seen(const QWidget& pane) {
    return pane.isVisible() && !pane.visibleRegion().isEmpty();
}

// A switch of the View menu or of "Toolbars and Docking Windows", and what it shows and hides.
struct pane_toggle {
    QAction* action;
    QWidget* pane;
    QString state() const {
        return QStringLiteral("%1, %2").arg(seen(*pane) ? "seen" : "unseen",
                                            action->isChecked() ? "checked" : "unchecked");
    }
};

pane_toggle toggle_of(CMainFrame& frame, const QString& pane) {
    frame_docks& docks = frame.docks();
    frame_commands& commands = frame.commands();
    if (pane == QLatin1String("Host View"))
        return {&commands[ID_VIEW_HOSTVIEW], &docks.host_view_pane()};
    if (pane == QLatin1String("Chat Window"))
        return {&commands[ID_VIEW_CHAT_WINDOW], &docks.chat_pane()};
    if (pane == QLatin1String("Tracer")) return {&commands[ID_VIEW_TRACER], &docks.tracer_pane()};
    if (pane == QLatin1String("Tunnels"))
        return {&commands[ID_VIEW_TUNNELS], &docks.tunnels_pane()};
    if (pane == QLatin1String("Button Bar"))
        return {docks.button_bar_pane().toggleViewAction(), &docks.button_bar_pane()};
    if (pane == QLatin1String("Status Bar"))
        return {&commands[ID_VIEW_STATUS_BAR], frame.statusBar()};
    auto* toolbar = frame.findChild<QToolBar*>();
    return {toolbar->toggleViewAction(), toolbar};
}

QStringList names_of(const std::vector<host_record>& hosts) {
    QStringList names;
    for (const host_record& host : hosts)
        names << QString::fromStdString(host.name);
    return names;
}

} // namespace

class main_frame_test : public QObject {
    Q_OBJECT
  private slots:
    void close_handler_data();
    void close_handler();
    void arrangement_commands();
    void tab_list_brings_the_chosen_session_to_the_front();
    void session_menu_on_tabs_and_captions();
    void status_panes_follow_the_active_terminal();
    void lock_panes_follow_the_lock_keys_data();
    void lock_panes_follow_the_lock_keys();
    void alt_goes_to_the_host_and_alone_opens_the_menus();
    void chat_and_tracer_commands_toggle_the_output_pane();
    void pane_toggles_tell_the_truth_data();
    void pane_toggles_tell_the_truth();
    void output_tabs_detach_and_dock_back();
    void menus_follow_the_open_sessions();
    void commands_prompt_in_the_message_pane_data();
    void commands_prompt_in_the_message_pane();
    void keyboard_reaches_every_toolbar_command();
    void panes_tell_screen_readers_their_names();
    void language_switch();
    void looks_are_applied_and_kept();
    void old_looks_map_to_the_nearest();
    void commands_show_icons_of_one_set();
    void opened_files_become_recent_files();
    void windows_dialog_closes_the_chosen_windows();
    void closing_a_tab_while_its_worker_waits_does_not_hang();
    void tabs_show_host_titles_and_can_be_told_apart();
};

void main_frame_test::close_handler_data() {
    QTest::addColumn<int>("session_type");
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("remembered");
    QTest::addColumn<bool>("closed");

    const int last = default_session_param::open_last;
    const QStringList three{"a", "b", "c"};
    QTest::newRow("no session") << last << QStringList() << true << 0 << QStringList() << true;
    QTest::newRow("three, kept for the next start") << last << three << true << 1 << three << true;
    QTest::newRow("three, cancelled")
        << last << three << false << 1 << QStringList{"before"} << false;
    QTest::newRow("three, not reopened") << int(default_session_param::open_nothing) << three
                                         << true << 1 << QStringList{"a"} << true;
}

void main_frame_test::close_handler() {
    QFETCH(int, session_type);
    QFETCH(QStringList, open);
    QFETCH(bool, answer);
    frame_fixture f;
    f.store.default_session().session_type = session_type;
    f.store.default_session().last_sessions = {echo_host("before")};
    for (const QString& name : open)
        QVERIFY(f.frame->open_session(echo_host(name)));
    f.answer = answer;

    const bool closed = f.frame->close();

    QTEST(closed, "closed");
    QTEST(int(f.questions.size()), "questions");
    if (!f.questions.isEmpty())
        QCOMPARE(f.questions.first(),
                 QStringLiteral("Are you sure you want to close all these sessions?|Confirm"));
    QTEST(names_of(f.store.default_session().last_sessions), "remembered");
    QCOMPARE(f.timer.pending(), closed); // a cancelled close changes nothing and saves nothing
    QCOMPARE(f.frame->app_closing(), closed);
    QCOMPARE(f.frame->isVisible(), !closed);
}

void main_frame_test::arrangement_commands() {
    frame_fixture f;
    f.open({"a", "b", "c"});
    QMdiArea& area = f.frame->mdi();
    QMdiSubWindow* b = f.children()[1];
    area.setActiveSubWindow(b);
    QCOMPARE(area.viewMode(), QMdiArea::TabbedView);
    f.command(ID_WINDOW_TABS).trigger();
    QCOMPARE(f.frame->window_mode(), int(mdi_arranger::tabs));

    f.command(ID_WINDOW_TILE_VERT).trigger();
    QCOMPARE(area.viewMode(), QMdiArea::SubWindowView);
    const QRect room = area.viewport()->rect(); // without the tab bar
    QVERIFY(f.command(ID_WINDOW_TILE_VERT).isChecked());
    QVERIFY(!f.command(ID_WINDOW_TABS).isChecked());
    int right = 0;
    for (QMdiSubWindow* child : f.children()) {
        QCOMPARE(child->geometry().left(), right);
        QCOMPARE(child->height(), room.height());
        right = child->geometry().right() + 1;
    }
    QCOMPARE(right, room.width());

    f.command(ID_WINDOW_TILE_HORZ).trigger();
    int bottom = 0;
    for (QMdiSubWindow* child : f.children()) {
        QCOMPARE(child->geometry().top(), bottom);
        QCOMPARE(child->width(), room.width());
        bottom = child->geometry().bottom() + 1;
    }
    QCOMPARE(bottom, room.height());

    f.command(ID_WINDOW_CASCADE).trigger();
    QCOMPARE(f.frame->window_mode(), int(mdi_arranger::cascade));
    QCOMPARE(area.activeSubWindow(), b);

    f.command(ID_WINDOW_TABS).trigger();
    QCOMPARE(area.viewMode(), QMdiArea::TabbedView);
    QCOMPARE(area.activeSubWindow(), b);
    QVERIFY(b->isMaximized());
    QVERIFY(f.command(ID_WINDOW_TABS).isChecked());
}

// The button ends the row of tabs, lists the sessions in tab order with the
// one in front checked, and goes away with the tabs; without a session it
// has nothing to list.
void main_frame_test::tab_list_brings_the_chosen_session_to_the_front() {
    frame_fixture f;
    QMdiArea& area = f.frame->mdi();
    auto* button = area.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(button && button->isVisible() && !button->isEnabled()); // nothing to list yet
    f.open({"a", "b & c", "d"});
    auto* tabs = area.findChild<QTabBar*>();
    QVERIFY(tabs && button->isEnabled());
    QCOMPARE(button->geometry().left(), tabs->geometry().right() + 1);
    QCOMPARE(button->geometry().right(), area.contentsRect().right());

    button->click();
    auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(list);
    QStringList entries;
    for (const QAction* entry : list->actions())
        entries << entry->text() + (entry->isChecked() ? "*" : "");
    QCOMPARE(entries, (QStringList{"a", "b && c", "d*"}));
    list->actions()[1]->trigger();
    list->close();
    QCOMPARE(area.activeSubWindow(), f.children()[1]);
    QCOMPARE(tabs->currentIndex(), 1);

    f.command(ID_WINDOW_TILE_VERT).trigger();
    QVERIFY(!button->isVisible());
    f.command(ID_WINDOW_TABS).trigger();
    QVERIFY(button->isVisible() && button->isEnabled());
    QVERIFY(area.findChild<QTabBar*>()->geometry().right() < button->geometry().left());
    area.closeAllSubWindows();
    QTRY_VERIFY(!button->isEnabled());
}

// A right click on a tab, or on a window's caption in tiles, brings that
// session to the front and offers its menu; the window's inside keeps the
// view's own menu.
void main_frame_test::session_menu_on_tabs_and_captions() {
    frame_fixture f;
    f.open({"a", "b"});
    QApplication::processEvents(); // the new tab takes the focus it asked for
    QMdiArea& area = f.frame->mdi();
    const QStringList session_menu{"Reconnect",
                                   "Disconnect",
                                   "Close",
                                   "",
                                   "Clone Terminal",
                                   "Clone Explorer",
                                   "Open &Current Folder",
                                   "",
                                   "Run Script...",
                                   "Stop Script",
                                   "",
                                   "&Transfer",
                                   "&Serial",
                                   "He&x View",
                                   "",
                                   "Session Options..."};
    // Right-clicks `at` in `target` and tells what menu showed, if any.
    const auto menu_on = [](QWidget& target, QPoint at) {
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (const QAction* entry : menu->actions())
                shown << entry->text();
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target.mapToGlobal(at));
        QApplication::sendEvent(&target, &click);
        QApplication::processEvents();
        return shown;
    };

    auto* tabs = area.findChild<QTabBar*>();
    QCOMPARE(menu_on(*tabs, tabs->tabRect(0).center()), session_menu);
    QCOMPARE(area.activeSubWindow(), f.children()[0]);

    f.command(ID_WINDOW_TILE_VERT).trigger();
    QMdiSubWindow* b = f.children()[1];
    area.setActiveSubWindow(f.children()[0]);
    QCOMPARE(menu_on(*b, QPoint(b->width() / 2, b->widget()->y() / 2)), session_menu);
    QCOMPARE(area.activeSubWindow(), b);
    QCOMPARE(menu_on(*b, QPoint(b->width() / 2, b->height() / 2)), QStringList());
}

void main_frame_test::status_panes_follow_the_active_terminal() {
    frame_fixture f;
    f.open({"a"});
    QTRY_COMPARE(f.frame->status().type_text(), QStringLiteral("xterm-256color"));
    // The view sizes its screen to the window.
    auto* view = qobject_cast<CTerminalView*>(f.children().value(0)->widget());
    QVERIFY(view);
    QCOMPARE(f.frame->status().size_text(),
             QStringLiteral("%1 Rows, %2 Cols").arg(view->view_rows()).arg(view->view_cols()));

    f.store.terminal_appearance().indicate_size = false;
    f.frame->report_size(30, 100);
    QTRY_COMPARE(f.frame->status().size_text(), QString());
    f.store.terminal_appearance().indicate_size = true;
    f.frame->report_size(30, 100);
    QTRY_COMPARE(f.frame->status().size_text(), QStringLiteral("30 Rows, 100 Cols"));

    f.frame->mdi().closeAllSubWindows();
    QTRY_COMPARE(f.frame->status().type_text(), QString());
    QCOMPARE(f.frame->status().size_text(), QString());
}

void main_frame_test::lock_panes_follow_the_lock_keys_data() {
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << QList<int>() << QStringList{"", "", ""};
    QTest::newRow("caps") << QList<int>{Qt::Key_CapsLock} << QStringList{"CAP", "", ""};
    QTest::newRow("num and scroll")
        << QList<int>{Qt::Key_NumLock, Qt::Key_ScrollLock} << QStringList{"", "NUM", "SCRL"};
    QTest::newRow("caps undone") << QList<int>{Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_CapsLock}
                                 << QStringList{"", "NUM", ""};
}

// Offscreen there are no keyboard lights to ask: the presses the frame's
// window sees are counted, each once however far it travels.
void main_frame_test::lock_panes_follow_the_lock_keys() {
    QFETCH(QList<int>, pressed);
    frame_fixture f;
    f.open({"a"});
    for (const int key : pressed)
        QTest::keyClick(f.frame->windowHandle(), Qt::Key(key));
    QTEST(f.frame->status().lock_texts(), "shown");

    f.frame->status().show_locks({true, true, true}); // as the lights report them
    QCOMPARE(f.frame->status().lock_texts(), (QStringList{"CAP", "NUM", "SCRL"}));
}

// In a terminal tab Alt+F is the host's (mc, emacs), not the File menu's;
// Alt pressed and released alone reaches the menu bar instead.
void main_frame_test::alt_goes_to_the_host_and_alone_opens_the_menus() {
    frame_fixture f;
    f.open({"a"});
    auto& view = *qobject_cast<CTerminalView*>(f.children().at(0)->widget());
    view.setFocus();
    QTRY_VERIFY(view.hasFocus());
    QTest::keyClick(f.frame->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(!f.frame->menuBar()->activeAction());
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyPress(f.frame->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(f.frame->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(f.frame->menuBar()->activeAction(), f.frame->menuBar()->actions().first());
    QTest::keyClick(f.frame->windowHandle(), Qt::Key_Escape);
    QTest::keyClick(f.frame->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // A session set to leave Alt to the menus gets the File menu from Alt+F.
    view.document().host().terminal.alt_sends_escape = false;
    view.setFocus();
    QTest::keyClick(f.frame->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
}

// The chat window and the tracer share the Output tabs: a command brings a
// tab that lies behind to the front and hides one that is in front, and
// the other tab then shows.
void main_frame_test::chat_and_tracer_commands_toggle_the_output_pane() {
    frame_fixture f;
    QDockWidget& chat = f.frame->docks().chat_pane();
    QDockWidget& tracer = f.frame->docks().tracer_pane();
    QCOMPARE(f.frame->tabifiedDockWidgets(&chat), QList<QDockWidget*>{&tracer});
    QVERIFY(seen(chat) && !seen(tracer)); // the chat window is in front at the start

    f.command(ID_VIEW_TRACER).trigger();
    QVERIFY(seen(tracer) && !seen(chat));
    f.command(ID_VIEW_CHAT_WINDOW).trigger(); // switches tabs
    QVERIFY(seen(chat) && !seen(tracer));
    QVERIFY(f.command(ID_VIEW_CHAT_WINDOW).isChecked());
    QVERIFY(!f.command(ID_VIEW_TRACER).isChecked());

    f.command(ID_VIEW_CHAT_WINDOW).trigger(); // hides
    QVERIFY(chat.isHidden());
    QTRY_VERIFY(seen(tracer)); // once the frame has laid out its panes again
    QVERIFY(!f.command(ID_VIEW_CHAT_WINDOW).isChecked());
    QVERIFY(f.command(ID_VIEW_TRACER).isChecked());

    f.command(ID_VIEW_CHAT_WINDOW).trigger(); // back among the tabs, in front
    QVERIFY(seen(chat) && !seen(tracer));
    QCOMPARE(f.frame->tabifiedDockWidgets(&chat), QList<QDockWidget*>{&tracer});
}

void main_frame_test::pane_toggles_tell_the_truth_data() {
    QTest::addColumn<QString>("pane");
    for (const char* pane :
         {"Host View", "Chat Window", "Tracer", "Tunnels", "Button Bar", "Status Bar", "Toolbar"})
        QTest::newRow(pane) << QString::fromLatin1(pane);
}

// Every toggle, both ways: by itself, by the pane's own close button, and
// hidden across a restart that restores the saved layout. The check mark
// always says whether the pane can be seen.
void main_frame_test::pane_toggles_tell_the_truth() {
    QFETCH(QString, pane);
    const QString on = QStringLiteral("seen, checked");
    const QString off = QStringLiteral("unseen, unchecked");
    frame_fixture f;
    const pane_toggle toggle = toggle_of(*f.frame, pane);
    QVERIFY(toggle.action->isEnabled());
    // The tracer lies behind the chat window at the start; the tunnels
    // pane waits hidden until it is asked for.
    const bool behind = pane == QLatin1String("Tracer") || pane == QLatin1String("Tunnels");
    QCOMPARE(toggle.state(), behind ? off : on);
    toggle.action->trigger();
    QCOMPARE(toggle.state(), behind ? on : off);
    toggle.action->trigger();
    QCOMPARE(toggle.state(), behind ? off : on);
    if (behind) toggle.action->trigger();

    if (auto* dock = qobject_cast<QDockWidget*>(toggle.pane);
        dock && dock->features().testFlag(QDockWidget::DockWidgetClosable)) {
        dock->close(); // what its close button does
        QCOMPARE(toggle.state(), off);
        toggle.action->trigger();
        QCOMPARE(toggle.state(), on);
    }

    if (pane == QLatin1String("Status Bar")) return; // not a part of the layout
    toggle.action->trigger();
    QVERIFY(f.frame->close());
    CMainFrame next_start(f.store, f.templates, f.translator);
    next_start.show();
    const pane_toggle restored = toggle_of(next_start, pane);
    QCOMPARE(restored.state(), off);
    restored.action->trigger();
    QCOMPARE(restored.state(), on);
}

// A tab pulled out of the Output panes floats on its own and docks back
// among the tabs with what it held; the layout keeps a floating tab.
void main_frame_test::output_tabs_detach_and_dock_back() {
    frame_fixture f;
    frame_docks& docks = f.frame->docks();
    QDockWidget& chat_pane = docks.chat_pane();
    const QPointer<CChatWindow> chat = &docks.chat();
    const QPointer<CLogCtrl> tracer = &docks.tracer();
    QTest::keyClicks(chat, QStringLiteral("draft"));
    tracer->append("served\r\n");
    tracer->flush();

    chat_pane.setFloating(true); // its float button, or a drag of its tab
    QVERIFY(chat_pane.isWindow() && seen(chat_pane));
    QTRY_VERIFY(seen(docks.tracer_pane()));
    QVERIFY(f.command(ID_VIEW_CHAT_WINDOW).isChecked() && f.command(ID_VIEW_TRACER).isChecked());
    chat_pane.setFloating(false);
    QVERIFY(chat && tracer);
    QVERIFY(chat_pane.widget()->isAncestorOf(chat.data()));
    QCOMPARE(chat->toPlainText(), QStringLiteral("draft"));
    QCOMPARE(tracer->toPlainText(), QStringLiteral("served\n"));
    QCOMPARE(f.frame->tabifiedDockWidgets(&chat_pane), QList<QDockWidget*>{&docks.tracer_pane()});

    docks.tracer_pane().setFloating(true);
    QVERIFY(f.frame->close());
    CMainFrame next_start(f.store, f.templates, f.translator);
    next_start.show();
    QVERIFY(next_start.docks().tracer_pane().isFloating());
    QVERIFY(seen(next_start.docks().tracer_pane()) && seen(next_start.docks().chat_pane()));
    next_start.docks().tracer_pane().setFloating(false);
    QCOMPARE(next_start.tabifiedDockWidgets(&next_start.docks().tracer_pane()),
             QList<QDockWidget*>{&next_start.docks().chat_pane()});
}

// Commands whose windows come later are shown but disabled.
void main_frame_test::menus_follow_the_open_sessions() {
    frame_fixture f;
    const QStringList without_session{"&File", "&View", "&Options", "&Help"};
    QCOMPARE(f.menu_titles(), without_session);
    QVERIFY(f.command(ID_FILE_OPEN).isEnabled());
    QVERIFY(!f.command(ID_EDIT_COPY).isEnabled());

    f.open({"a"});
    QCOMPARE(f.menu_titles(), (QStringList{"&File", "&Edit", "&View", "&Transfer", "&Serial",
                                           "&Options", "&Window", "&Help"}));
    QVERIFY(f.command(ID_FILE_CLOSE).isEnabled());
    QVERIFY(!f.command(ID_EDIT_COPY).isEnabled());

    f.command(ID_FILE_CLOSE).trigger();
    QTRY_COMPARE(f.menu_titles(), without_session);
}

void main_frame_test::commands_prompt_in_the_message_pane_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("on_toolbar"); // else in a menu
    QTest::addColumn<QString>("prompt");
    QTest::newRow("New, toolbar") << false << int(ID_FILE_NEW) << true
                                  << "Open a new session through a quick connection";
    QTest::newRow("Cascade, menu") << false << int(ID_WINDOW_CASCADE) << false
                                   << "Arrange the session windows so that they overlap";
    QTest::newRow("New, toolbar, Chinese")
        << true << int(ID_FILE_NEW) << true << QStringLiteral("通过快速连接打开新会话");
    QTest::newRow("Tracer, menu, Chinese")
        << true << int(ID_VIEW_TRACER) << false << QStringLiteral("显示或隐藏微型服务器日志");
}

// Every command says in one line what it does while the pointer is on it,
// in the language of the moment; the message comes back after it.
void main_frame_test::commands_prompt_in_the_message_pane() {
    QFETCH(bool, chinese);
    QFETCH(int, command);
    QFETCH(bool, on_toolbar);
    frame_fixture f;
    f.open({"a"});
    if (chinese) {
        f.command(ID_LANGUAGE_CHINESE).trigger();
        QTRY_VERIFY(f.frame->menuBar()->actions().first()->text() != QStringLiteral("&File"));
    }
    for (const QAction* action : f.frame->actions())
        if (action->data().isValid())
            QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->text()));

    QAction& chosen = f.command(command);
    if (on_toolbar) {
        // The pointer comes over the bar's empty end first, and leaves there.
        QToolBar* bar = f.frame->findChild<QToolBar*>();
        const QPoint empty_end(bar->width() - 1, bar->height() / 2);
        QTest::mouseMove(bar, empty_end);
        QTest::mouseMove(bar->widgetForAction(&chosen));
        QTEST(f.frame->status().message_text(), "prompt");
        QTest::mouseMove(bar, empty_end);
    } else {
        QMenu* menu = nullptr;
        for (QAction* title : f.frame->menuBar()->actions())
            if (title->menu()->actions().contains(&chosen)) menu = title->menu();
        menu->popup(f.frame->mapToGlobal(QPoint(20, 20)));
        menu->setActiveAction(&chosen); // where the pointer rests
        QTEST(f.frame->status().message_text(), "prompt");
        menu->close();
    }
    QCOMPARE(f.frame->status().message_text(), tr_id(ids::status_ready));
}

// Whatever the toolbar can do at a moment, the menus can too, and every
// menu opens with Alt and a letter.
void main_frame_test::keyboard_reaches_every_toolbar_command() {
    frame_fixture f;
    f.open({"a"});
    QSet<const QAction*> in_menus;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            in_menus.insert(action);
            if (action->menu()) collect(action->menu()->actions());
        }
    };
    collect(f.frame->menuBar()->actions());
    for (const QAction* menu : f.frame->menuBar()->actions())
        QVERIFY2(menu->text().contains(u'&'), qPrintable(menu->text()));
    for (const int id : frame_toolbar::buttons()) {
        if (id == 0 || !f.command(id).isEnabled()) continue;
        QVERIFY2(in_menus.contains(&f.command(id)), qPrintable(f.command(id).text()));
    }
}

// The panes' contents are named after their panes, and a bar button works
// from the keyboard as from the pointer.
void main_frame_test::panes_tell_screen_readers_their_names() {
    frame_fixture f;
    QCOMPARE(f.frame->docks().host_view().accessibleName(), tr_id(ids::host_view_pane));
    QCOMPARE(f.frame->docks().chat().accessibleName(), tr_id(ids::chat_window_tab));
    QCOMPARE(f.frame->docks().tracer().accessibleName(), tr_id(ids::tiny_server_tab));

    CIconButton button(QIcon(), 0, QStringLiteral("Reboot"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Reboot"));
    QVERIFY(button.focusPolicy() & Qt::TabFocus);
    int clicks = 0;
    connect(&button, &CIconButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicks, 2);
}

void main_frame_test::language_switch() {
    frame_fixture f;
    f.command(ID_LANGUAGE_ENGLISH).trigger();
    QVERIFY(f.notes.isEmpty()); // already English: nothing to do

    f.command(ID_LANGUAGE_CHINESE).trigger();
    QCOMPARE(f.store.system().language, 1);
    QCOMPARE(f.notes, QStringList{tr_id(ids::language_switched)});
    QVERIFY(f.notes.first() != QString::fromLatin1(english_text(ids::language_switched)));
    QTRY_COMPARE(f.menu_titles().first(), tr_id(ids::menu_file));
    QVERIFY(f.menu_titles().first() != QStringLiteral("&File"));
    QVERIFY(f.command(ID_LANGUAGE_CHINESE).isChecked());

    f.command(ID_LANGUAGE_ENGLISH).trigger();
    QCOMPARE(f.store.system().language, 0);
    QTRY_COMPARE(f.menu_titles().first(), QStringLiteral("&File"));
}

void main_frame_test::looks_are_applied_and_kept() {
    frame_fixture f;
    QVERIFY(f.command(ID_VIEW_APPLOOK_SYSTEM).isChecked()); // a first start follows the desktop
    f.command(ID_VIEW_APPLOOK_DARK).trigger();
    QCOMPARE(QSettings().value("ApplicationLook").toInt(), int(ID_VIEW_APPLOOK_DARK));
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
    QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 200);

    QApplication::setPalette(QPalette()); // as a new start of the program finds it
    CMainFrame next_start(f.store, f.templates, f.translator);
    QVERIFY(next_start.commands()[ID_VIEW_APPLOOK_DARK].isChecked());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);

    next_start.commands()[ID_VIEW_APPLOOK_LIGHT].trigger();
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 200);
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
}

// A profile written by an earlier version names one of its looks; each
// becomes the nearest look of today, and what is not a look becomes the default.
void main_frame_test::old_looks_map_to_the_nearest() {
    const struct {
        int stored;
        int now;
    } cases[] = {
        {205, ID_VIEW_APPLOOK_LIGHT},  {206, ID_VIEW_APPLOOK_LIGHT},
        {207, ID_VIEW_APPLOOK_LIGHT},  {208, ID_VIEW_APPLOOK_LIGHT},
        {209, ID_VIEW_APPLOOK_LIGHT},  {210, ID_VIEW_APPLOOK_SYSTEM},
        {215, ID_VIEW_APPLOOK_LIGHT},  {216, ID_VIEW_APPLOOK_DARK},
        {217, ID_VIEW_APPLOOK_LIGHT},  {218, ID_VIEW_APPLOOK_LIGHT},
        {219, ID_VIEW_APPLOOK_LIGHT},  {220, ID_VIEW_APPLOOK_HIGH_CONTRAST},
        {221, ID_VIEW_APPLOOK_SYSTEM}, {222, ID_VIEW_APPLOOK_LIGHT},
        {223, ID_VIEW_APPLOOK_DARK},   {0, ID_VIEW_APPLOOK_SYSTEM},
        {211, ID_VIEW_APPLOOK_SYSTEM}, {32777, ID_VIEW_APPLOOK_SYSTEM},
    };
    for (const auto& [stored, now] : cases)
        QVERIFY2(app_looks::nearest(stored) == now, qPrintable(QString::number(stored)));

    frame_fixture f;
    QSettings().setValue("ApplicationLook", 216); // the old black look
    CMainFrame next_start(f.store, f.templates, f.translator);
    QVERIFY(next_start.commands()[ID_VIEW_APPLOOK_DARK].isChecked());
}

// Every entry of the menus that is not a choice, and every toolbar button,
// shows an icon, drawn sharp at 1x and at 2x; the four pictures of the
// button bar differ from each other.
void main_frame_test::commands_show_icons_of_one_set() {
    frame_fixture f;
    f.open({"a"}); // the menus of an open session hold every command
    const auto drawn = [](const QIcon& icon, qreal scale) {
        const QImage image = icon.pixmap(QSize(16, 16), scale).toImage();
        if (image.size() != QSize(16, 16) * scale) return false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
        return false;
    };
    QList<QAction*> entries;
    for (const QAction* title : f.frame->menuBar()->actions())
        entries << title->menu()->actions();
    for (const int id : frame_toolbar::buttons())
        if (id != 0) entries << &f.command(id);
    QStringList without;
    for (QAction* entry : entries) {
        const bool recent_file = entry->text().startsWith(QStringLiteral("&1 ")) ||
                                 entry == &f.command(ID_FILE_MRU_FILE1);
        if (entry->isSeparator() || entry->menu() || entry->isCheckable() || recent_file ||
            !entry->isVisible())
            continue;
        if (!drawn(entry->icon(), 1) || !drawn(entry->icon(), 2)) without << entry->text();
    }
    QVERIFY2(without.isEmpty(), qPrintable(without.join(QStringLiteral(", "))));

    QList<QImage> pictures;
    for (int index = 0; index < button_icon_count; ++index) {
        const QImage picture = button_icon(index).pixmap(16, 16).toImage();
        QVERIFY2(!pictures.contains(picture), qPrintable(QString::number(index)));
        pictures << picture;
    }
}

void main_frame_test::opened_files_become_recent_files() {
    frame_fixture f;
    const QString first = QStringLiteral(VANTREL_FIXTURES "/replay_small.cap");
    const QString second = QStringLiteral(VANTREL_FIXTURES "/less.cap");
    QVERIFY(!f.command(ID_FILE_MRU_FILE1).isEnabled());
    QVERIFY(f.frame->open_file(first));
    QVERIFY(f.frame->open_file(second));
    QCOMPARE(f.children().last()->windowTitle(), QStringLiteral("less.cap"));
    QVERIFY(f.command(ID_FILE_MRU_FILE1).text().endsWith(QStringLiteral("less.cap")));
    QVERIFY(f.command(ID_FILE_MRU_FILE1 + 1).text().endsWith(QStringLiteral("replay_small.cap")));
    QVERIFY(!f.command(ID_FILE_MRU_FILE1 + 2).isVisible());

    f.command(ID_FILE_MRU_FILE1 + 1).trigger();
    QCOMPARE(f.children().size(), 3);
    // The first tab of that file is still open: this one is told apart.
    QCOMPARE(f.children().last()->windowTitle(), QStringLiteral("replay_small.cap (2)"));
    QVERIFY(f.command(ID_FILE_MRU_FILE1).text().endsWith(QStringLiteral("replay_small.cap")));
}

void main_frame_test::windows_dialog_closes_the_chosen_windows() {
    frame_fixture f;
    f.open({"a", "b", "c"});
    windows_dlg dialog(f.frame->mdi());
    auto* list = dialog.findChild<QListWidget*>();
    QCOMPARE(list->count(), 3);
    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == tr_id(ids::windows_close)) button->click();

    QCOMPARE(f.children().size(), 1);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("b"));
}

// The event loop does not run here, so the worker is stuck sending its first
// screen update when the tab goes away and stops it.
void main_frame_test::closing_a_tab_while_its_worker_waits_does_not_hang() {
    frame_fixture f;
    f.open({"a"});
    QTest::qSleep(100);
    QElapsedTimer clock;
    clock.start();
    delete f.children().first();
    QVERIFY(clock.elapsed() < 2000);
}

QTEST_MAIN(main_frame_test)
#include "main_frame_test.moc"

// A title the host sets names its tab and, while the tab is active, the
// frame; two tabs that would show the same text are numbered in the order
// they were opened; a session may keep its host's name instead.
void main_frame_test::tabs_show_host_titles_and_can_be_told_apart() {
    frame_fixture f;
    f.open({"a", "a", "b"});
    const auto titles = [&f] {
        QStringList texts;
        for (QMdiSubWindow* child : f.frame->mdi().subWindowList(QMdiArea::CreationOrder))
            texts << child->windowTitle();
        return texts;
    };
    const auto view = [&f](int index) {
        return qobject_cast<CTerminalView*>(
            f.frame->mdi().subWindowList(QMdiArea::CreationOrder).at(index)->widget());
    };
    QCOMPARE(titles(), (QStringList{"a", "a (2)", "b"}));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("b - Vantrel"));

    test_support::receive(*view(2), "\033]2;vim\a");
    QCOMPARE(titles(), (QStringList{"a", "a (2)", "vim"}));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("vim - Vantrel"));
    test_support::receive(*view(1), "\033]0;vim\033\\");
    QCOMPARE(titles(), (QStringList{"a", "vim", "vim (2)"}));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("vim (2) - Vantrel"));

    // The stack brings back the title before.
    test_support::receive(*view(2), "\033[22t\033]2;less\a");
    QCOMPARE(titles(), (QStringList{"a", "vim", "less"}));
    test_support::receive(*view(2), "\033[23t");
    QCOMPARE(titles(), (QStringList{"a", "vim", "vim (2)"}));

    CTerminalView& kept = *view(1);
    kept.document().host().terminal.keep_host_title = true;
    kept.set_options({});
    QCOMPARE(titles(), (QStringList{"a", "a (2)", "vim"}));
}
