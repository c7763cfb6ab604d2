// The main frame: its close handler, window arrangement, status panes,
// Output pane commands, menu forms, language switch, looks and recent files,
// with echo sessions replaying a recorded capture.

#include "app/param_store.h"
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
#include <QDockWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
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
    void status_panes_follow_the_active_terminal();
    void chat_and_tracer_commands_toggle_the_output_pane();
    void menus_follow_the_open_sessions();
    void keyboard_reaches_every_toolbar_command();
    void panes_tell_screen_readers_their_names();
    void language_switch();
    void looks_are_applied_and_kept();
    void opened_files_become_recent_files();
    void windows_dialog_closes_the_chosen_windows();
    void closing_a_tab_while_its_worker_waits_does_not_hang();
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

void main_frame_test::status_panes_follow_the_active_terminal() {
    frame_fixture f;
    f.open({"a"});
    QTRY_COMPARE(f.frame->status().type_text(), QStringLiteral("xterm"));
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

void main_frame_test::chat_and_tracer_commands_toggle_the_output_pane() {
    frame_fixture f;
    QDockWidget& output = f.frame->docks().output();
    f.command(ID_VIEW_TRACER).trigger();
    QVERIFY(output.isVisible());
    QVERIFY(f.command(ID_VIEW_TRACER).isChecked());

    f.command(ID_VIEW_CHAT_WINDOW).trigger(); // switches tabs
    QVERIFY(output.isVisible());
    QVERIFY(f.frame->docks().output_shows(frame_docks::chat_tab));
    QVERIFY(f.command(ID_VIEW_CHAT_WINDOW).isChecked());
    QVERIFY(!f.command(ID_VIEW_TRACER).isChecked());

    f.command(ID_VIEW_CHAT_WINDOW).trigger(); // hides
    QVERIFY(!output.isVisible());
    QVERIFY(!f.command(ID_VIEW_CHAT_WINDOW).isChecked());

    f.command(ID_VIEW_TRACER).trigger(); // shows again, at the tracer
    QVERIFY(output.isVisible());
    QVERIFY(f.frame->docks().output_shows(frame_docks::tracer_tab));
}

// Commands whose windows come later are shown but disabled.
void main_frame_test::menus_follow_the_open_sessions() {
    frame_fixture f;
    const QStringList without_session{"&File", "&View", "&Options", "&Help"};
    QCOMPARE(f.menu_titles(), without_session);
    QVERIFY(f.command(ID_FILE_OPEN).isEnabled());
    QVERIFY(!f.command(ID_EDIT_COPY).isEnabled());

    f.open({"a"});
    QCOMPARE(f.menu_titles(),
             (QStringList{"&File", "&Edit", "&View", "&Options", "&Window", "&Help"}));
    QVERIFY(f.command(ID_FILE_CLOSE).isEnabled());
    QVERIFY(!f.command(ID_EDIT_COPY).isEnabled());

    f.command(ID_FILE_CLOSE).trigger();
    QTRY_COMPARE(f.menu_titles(), without_session);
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
    f.command(ID_VIEW_APPLOOK_OFF_2007_BLACK).trigger();
    QCOMPARE(QSettings().value("ApplicationLook").toInt(), int(ID_VIEW_APPLOOK_OFF_2007_BLACK));
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);

    QApplication::setPalette(QPalette()); // as a new start of the program finds it
    CMainFrame next_start(f.store, f.templates, f.translator);
    QVERIFY(next_start.commands()[ID_VIEW_APPLOOK_OFF_2007_BLACK].isChecked());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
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
    QCOMPARE(f.children().last()->windowTitle(), QStringLiteral("replay_small.cap"));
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
