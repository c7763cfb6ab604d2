// Scripts in the program's tabs and input to many tabs: a button that logs
// into busybox telnetd and runs a command, Run Script... on an echo tab and
// its stop, a tab closed under a waiting script, and the chat window typing
// into two echo tabs at once, or into the tabs of one host group, with the
// receiving windows marked as tabs and as tiles.

#include "app/ui/button_bar/button_bar.h"
#include "app/ui/button_bar/icon_button.h"
#include "app/ui/output/chat_window.h"
#include "base/ui/command_ids.h"
#include "base/ui/string_table.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/screen_rows.h"
#include "support/terminal_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using test_support::screen_rows;

bool screen_shows(CTerminalView& view, std::u16string_view text) {
    for (const std::u16string& row : screen_rows(view.session()))
        if (row.find(text) != std::u16string::npos) return true;
    return false;
}

host_record echo_host(const std::string& name, const std::string& file) {
    host_record host = make_host_record();
    host.name = name;
    host.connection.kind = kind_echo;
    host.connection.echo.file = file;
    return host;
}

bool accepts_connections(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

void type_line(CChatWindow& chat, const QString& text) {
    chat.setFocus();
    QTest::keyClicks(&chat, text);
    QTest::keyClick(&chat, Qt::Key_Return);
}

std::string write_file(const QTemporaryDir& dir, const char* name, const std::string& text) {
    const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
    std::ofstream(path) << text;
    return path;
}

} // namespace

class automation_test : public QObject {
    Q_OBJECT
  private slots:
    void a_button_logs_in_over_telnet_and_runs_a_command() {
        const std::uint16_t port = test_support::free_local_port();
        QVERIFY(port != 0);
        test_support::child_process telnetd({"busybox", "telnetd", "-F", "-K", "-p",
                                             std::to_string(port), "-b", "127.0.0.1", "-l",
                                             VANTREL_FIXTURES "/fake_login.sh"});
        if (!telnetd.started()) QSKIP("busybox is not installed");
        if (!QTest::qWaitFor([&] { return accepts_connections(port) || !telnetd.running(); }) ||
            !telnetd.running())
            QSKIP("busybox telnetd did not start: it needs busybox-static and root");

        test_support::terminal_frame f;
        f.store.button_bar().add_button(
            "login", 0, "logs in",
            "<% expect('login: ', 10) sendline('tester') expect('Password: ', 10)\r\n"
            "sendline('pw-123') assert(expect('%$ ', 10), 'no prompt') %>echo "
            "scripted-$((6*7))\r\n");
        f.start({1000, 700});
        host_record host = make_host_record();
        host.name = "board";
        host.connection.kind = kind_telnet;
        host.connection.telnet.hostname = "127.0.0.1";
        host.connection.telnet.port = port;
        QVERIFY(f.frame->open_session(host));
        CTerminalView* view = active_terminal(*f.frame);
        QVERIFY(QTest::qWaitFor([&] { return view->connected(); }, 10000));

        QTest::mouseClick(f.frame->docks().button_bar().shown_buttons().at(0), Qt::LeftButton);
        // the shell's answer on a row of its own, below the command
        const auto answered = [&] {
            for (const std::u16string& row : screen_rows(view->session()))
                if (row.starts_with(u"scripted-42")) return true;
            return false;
        };
        QVERIFY2(QTest::qWaitFor(answered, 20000), "the command's answer never showed");
    }

    // Run Script... on an echo tab: the script reads the replay, types, and
    // may be stopped while it waits; closing the tab stops one as well.
    void a_script_file_runs_in_the_active_tab_and_stops() {
        QTemporaryDir dir;
        const std::string capture =
            write_file(dir, "boot.cap", "[--Vantrel Endline--]\x1b[1mswitch-7\x1b[0m ready\r\n");
        const std::string script = write_file(dir, "hello.lua", R"lua(
            -- what came before the script is on the screen, not in expect's text
            local name = screen():match("(%S+) ready")
            for _ = 1, 40 do
                sendline("hello " .. name)
                if expect("hello switch%-7\r", 0.25) then break end
            end
            log("greeted " .. name)
            expect("never", 3600)
        )lua");
        test_support::terminal_frame f;
        f.start({1000, 700});
        CTerminalView* view = f.open_played(echo_host("switch", capture));
        QVERIFY(view);
        QVERIFY(f.frame->run_script_file(QString::fromStdString(script)));
        QVERIFY(QTest::qWaitFor([&] { return screen_shows(*view, u"hello switch-7"); }, 10000));
        QVERIFY(!f.frame->run_script_file(QString::fromStdString(script))); // one at a time

        f.trigger(ID_STOP_SCRIPT);
        QVERIFY(f.frame->run_script_file(QString::fromStdString(script)));
        // the tab goes while its script waits: the script ends first
        f.frame->mdi().closeAllSubWindows();
        QTRY_VERIFY(f.frame->mdi().subWindowList().isEmpty());
    }

    void the_chat_window_types_into_every_tab_while_input_goes_to_all() {
        test_support::terminal_frame f;
        f.start({1000, 700});
        CTerminalView* first =
            f.open_played(echo_host("one", VANTREL_FIXTURES "/replay_small.cap"));
        CTerminalView* second =
            f.open_played(echo_host("two", VANTREL_FIXTURES "/replay_small.cap"));
        QVERIFY(first && second);
        CChatWindow& chat = f.frame->docks().chat();
        auto* tabs = f.frame->mdi().findChild<QTabBar*>();
        QVERIFY(tabs);

        type_line(chat, QStringLiteral("only-the-active"));
        QVERIFY(QTest::qWaitFor([&] { return screen_shows(*second, u"only-the-active"); }));
        QVERIFY(!screen_shows(*first, u"only-the-active"));
        QCOMPARE(tabs->tabTextColor(0), QColor());

        f.trigger(ID_WINDOW_BROADCAST);
        QVERIFY(f.frame->broadcasting());
        QVERIFY(tabs->tabTextColor(0).isValid());
        QVERIFY(tabs->tabTextColor(1).isValid());
        type_line(chat, QStringLiteral("to-both"));
        QVERIFY(QTest::qWaitFor(
            [&] { return screen_shows(*first, u"to-both") && screen_shows(*second, u"to-both"); }));

        f.trigger(ID_WINDOW_BROADCAST);
        QCOMPARE(tabs->tabTextColor(0), QColor());
    }

    // The hosts of "Lab" (one of them in its subgroup) receive what is sent
    // to that group and "Office" does not; the choice in the Window menu
    // moves it to "Office". Tiled, the receiving windows' captions carry
    // the mark, which goes again with the tabs.
    void input_goes_to_the_tabs_of_one_host_group() {
        test_support::terminal_frame f;
        const std::string capture = VANTREL_FIXTURES "/replay_small.cap";
        const host_record hosts[] = {echo_host("one", capture), echo_host("two", capture),
                                     echo_host("three", capture)};
        f.store.host_manager().root().nodes = {
            {host_group{"Lab", {{hosts[0]}, {host_group{"Rack", {{hosts[1]}}}}}}},
            {host_group{"Office", {{hosts[2]}}}},
        };
        f.start({1000, 700});
        std::vector<CTerminalView*> views;
        for (const host_record& host : hosts)
            views.push_back(f.open_played(host));
        QVERIFY(views[0] && views[1] && views[2]);
        CChatWindow& chat = f.frame->docks().chat();
        auto* tabs = f.frame->mdi().findChild<QTabBar*>();
        QVERIFY(tabs);

        f.frame->send_input_to(group_path{"Lab"});
        QVERIFY(f.frame->broadcasting());
        QVERIFY(!f.frame->commands()[ID_WINDOW_BROADCAST].isChecked()); // not every tab
        QVERIFY(tabs->tabTextColor(0).isValid() && tabs->tabTextColor(1).isValid());
        QCOMPARE(tabs->tabTextColor(2), QColor());
        type_line(chat, QStringLiteral("to-the-lab"));
        QVERIFY(QTest::qWaitFor([&] {
            return screen_shows(*views[0], u"to-the-lab") && screen_shows(*views[1], u"to-the-lab");
        }));
        QTest::qWait(100);
        QVERIFY(!screen_shows(*views[2], u"to-the-lab"));

        f.trigger(ID_WINDOW_TILE_VERT);
        const QList<QMdiSubWindow*> windows = f.frame->mdi().subWindowList();
        const auto marked = [&](int i) {
            const QString title = windows[i]->widget()->windowTitle();
            return windows[i]->windowTitle() ==
                   tr_format(ids::broadcast_caption_mark, title.toUtf8().constData());
        };
        QVERIFY(marked(0) && marked(1));
        QCOMPARE(windows[2]->windowTitle(), windows[2]->widget()->windowTitle());

        QMenu* targets = f.frame->commands()[ID_WINDOW_BROADCAST_TO].menu();
        QVERIFY(targets);
        emit targets->aboutToShow();
        QStringList entries;
        for (QAction* entry : targets->actions())
            if (!entry->isSeparator()) entries << entry->text();
        QCOMPARE(entries, (QStringList{tr_id(ids::broadcast_active_tab),
                                       tr_id(ids::broadcast_all_tabs), QStringLiteral("Lab"),
                                       QStringLiteral("Lab / Rack"), QStringLiteral("Office")}));
        QVERIFY(targets->actions().at(3)->isChecked());
        targets->actions().last()->trigger();
        QVERIFY(!marked(0) && !marked(1) && marked(2));
        type_line(chat, QStringLiteral("to-the-office"));
        QVERIFY(QTest::qWaitFor([&] { return screen_shows(*views[2], u"to-the-office"); }));
        QVERIFY(!screen_shows(*views[0], u"to-the-office"));

        f.trigger(ID_WINDOW_TABS);
        for (QMdiSubWindow* window : f.frame->mdi().subWindowList())
            QCOMPARE(window->windowTitle(), window->widget()->windowTitle());
    }
};

QTEST_MAIN(automation_test)
#include "automation_test.moc"
