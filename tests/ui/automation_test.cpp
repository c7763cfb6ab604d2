// Scripts in the program's tabs and input to many tabs: a button that logs
// into busybox telnetd and runs a command, Run Script... on an echo tab and
// its stop, a tab closed under a waiting script, and the chat window typing
// into two echo tabs at once.

#include "app/ui/button_bar/button_bar.h"
#include "app/ui/button_bar/icon_button.h"
#include "app/ui/output/chat_window.h"
#include "base/ui/command_ids.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/screen_rows.h"
#include "support/terminal_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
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
        auto type_line = [&](const QString& text) {
            chat.setFocus();
            QTest::keyClicks(&chat, text);
            QTest::keyClick(&chat, Qt::Key_Return);
        };
        auto* tabs = f.frame->mdi().findChild<QTabBar*>();
        QVERIFY(tabs);

        type_line(QStringLiteral("only-the-active"));
        QVERIFY(QTest::qWaitFor([&] { return screen_shows(*second, u"only-the-active"); }));
        QVERIFY(!screen_shows(*first, u"only-the-active"));
        QCOMPARE(tabs->tabTextColor(0), QColor());

        f.trigger(ID_WINDOW_BROADCAST);
        QVERIFY(f.frame->broadcasting());
        QVERIFY(tabs->tabTextColor(0).isValid());
        QVERIFY(tabs->tabTextColor(1).isValid());
        type_line(QStringLiteral("to-both"));
        QVERIFY(QTest::qWaitFor(
            [&] { return screen_shows(*first, u"to-both") && screen_shows(*second, u"to-both"); }));

        f.trigger(ID_WINDOW_BROADCAST);
        QCOMPARE(tabs->tabTextColor(0), QColor());
    }
};

QTEST_MAIN(automation_test)
#include "automation_test.moc"
