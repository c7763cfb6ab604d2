// The start-up and shut-down of the application object: the language
// question at a first start, the start in the stored language, the file on
// the command line, the sessions that come back at the next start, the Tiny
// Servers the configuration enables, and the commands that follow the first
// tab however it was opened.

#include "app/param_store.h"
#include "app/ui/lang_dlg.h"
#include "app/ui/main_frame.h"
#include "app/ui/vantrel_app.h"
#include "base/ui/command_ids.h"
#include "base/ui/string_table.h"
#include "server/net_socket.h"
#include "support/child_process.h"
#include "support/local_port.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

namespace {

void write_file(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `sections` follow the global options.
QByteArray document_with(const QByteArray& system, const QByteArray& common = {},
                         const QByteArray& sections = {}) {
    return "<Vantrel><GlobalOptions>" + common + "<System>" + system + "</System></GlobalOptions>" +
           sections + "</Vantrel>";
}

// Answers the language question, when it comes, with the second language.
class language_answerer {
  public:
    language_answerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<CLangDlg*>(QApplication::activeModalWidget());
            if (!dialog) return;
            asked = true;
            dialog->findChild<QComboBox*>()->setCurrentIndex(1);
            dialog->accept();
        });
        poll_.start(10);
    }
    bool asked = false;

  private:
    QTimer poll_;
};

} // namespace

class startup_test : public QObject {
    Q_OBJECT
  public:
    explicit startup_test(CVantrelApp& app) : app_(app) {}

  private slots:
    void init();
    void cleanup();
    void language_at_start_data();
    void language_at_start();
    void sessions_open_at_exit_come_back();
    void termination_signal_closes_as_confirmed();
    void servers_start_from_the_configuration();
    void commands_follow_the_first_tab_data();
    void commands_follow_the_first_tab();
    void a_killed_program_offers_its_tabs_at_the_next_start();

  private:
    CMainFrame& frame() { return *app_.main_frame(); }
    QString document() const { return dir_->filePath(QStringLiteral("Vantrel.conf")); }
    // Closes the main window with OK to every question, then shuts down.
    void close_and_exit() {
        frame().set_message_boxes([](const QString&, const QString&) { return true; },
                                  [](const QString&, const QString&) {});
        QVERIFY(frame().close());
        app_.exit_instance();
    }

    // Starts with a capture file open, set to reopen the last sessions.
    void start_with_a_capture() {
        write_file(document(),
                   document_with(
                       "<Language>English</Language>",
                       "<CommonOptions><DefaultSession><DefaultSessionType>1</DefaultSessionType>"
                       "</DefaultSession></CommonOptions>"));
        launch_options options;
        options.file = QStringLiteral(VANTREL_FIXTURES "/replay_small.cap");
        app_.init_instance(options);
    }

    CVantrelApp& app_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void startup_test::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("APPDATA", dir_->path().toUtf8());
}

void startup_test::cleanup() {
    app_.exit_instance();
}

void startup_test::language_at_start_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("first start") << QByteArray() << true << QByteArray("Chinese_Simplified");
    QTest::newRow("a language spelt otherwise") << document_with("<Language>english</Language>")
                                                << true << QByteArray("Chinese_Simplified");
    QTest::newRow("English") << document_with("<Language>English</Language>") << false
                             << QByteArray("English");
    QTest::newRow("Chinese") << document_with("<Language>Chinese_Simplified</Language>") << false
                             << QByteArray("Chinese_Simplified");
}

// The answer, like the stored language, is in force at once and is written
// when the program ends.
void startup_test::language_at_start() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, saved);
    if (!stored.isEmpty()) write_file(document(), stored);

    language_answerer answerer;
    app_.init_instance({});
    QTEST(answerer.asked, "asked");
    QVERIFY(frame().isVisible());
    const bool chinese = saved == "Chinese_Simplified";
    QCOMPARE(param_store::instance().system().language, chinese ? 1 : 0);
    QCOMPARE(frame().menuBar()->actions().first()->text() == QStringLiteral("&File"), !chinese);
    QCOMPARE(frame().menuBar()->actions().first()->text(), tr_id(ids::menu_file));

    close_and_exit();
    QVERIFY(read_file(document()).contains("<Language>" + saved + "</Language>"));
}

void startup_test::sessions_open_at_exit_come_back() {
    start_with_a_capture();
    QCOMPARE(frame().mdi().subWindowList().size(), 1);
    close_and_exit();

    app_.init_instance({});
    const QList<QMdiSubWindow*> reopened = frame().mdi().subWindowList();
    QCOMPARE(reopened.size(), 1);
    QCOMPARE(reopened.first()->windowTitle(), QStringLiteral("replay_small.cap"));
}

// A kill or a logout: open dialogs are cancelled, nobody is asked, and the
// sessions and the document are kept as at a confirmed close.
void startup_test::termination_signal_closes_as_confirmed() {
    start_with_a_capture();
    bool asked = false;
    frame().set_message_boxes(
        [&asked](const QString&, const QString&) {
            asked = true;
            return false;
        },
        [](const QString&, const QString&) {});

    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QDialog open_dialog;
    QCOMPARE(open_dialog.exec(), int(QDialog::Rejected));
    QTRY_VERIFY(!frame().isVisible());
    QVERIFY(!asked);
    app_.exit_instance();
    QVERIFY(read_file(document()).contains("replay_small.cap"));
}

// An enabled server starts once the frame shows; one that cannot have its
// port is switched off in its record. All of them stop at exit.
void startup_test::servers_start_from_the_configuration() {
    net_socket taken;
    sockaddr_in loopback{};
    loopback.sin_family = AF_INET;
    loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QVERIFY(taken.bind_to(net_socket::datagram, loopback));
    const std::uint16_t http_port = test_support::free_local_port();
    QVERIFY(http_port != 0);
    const QString servers =
        QStringLiteral(
            "<TinyServer><Tftpd><Enable>true</Enable><Interface>127.0.0.1</Interface>"
            "<Port>%1</Port></Tftpd><Httpd><Enable>true</Enable><Interface>127.0.0.1</Interface>"
            "<Port>%2</Port></Httpd></TinyServer>")
            .arg(ntohs(taken.local->sin_port))
            .arg(http_port);
    write_file(document(), document_with("<Language>English</Language>", {}, servers.toUtf8()));
    app_.init_instance({});
    QVERIFY(!param_store::instance().tftpd_settings().enable);
    QVERIFY(param_store::instance().httpd_settings().enable);
    QVERIFY(test_support::accepts_connections(http_port));
    QVERIFY(frame().commands()[ID_TINY_SERVER_SETTING].isEnabled());
    close_and_exit();
    QVERIFY(!test_support::accepts_connections(http_port));
}

void startup_test::commands_follow_the_first_tab_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("file on the command line") << QStringLiteral("argument");
    QTest::newRow("start-up session") << QStringLiteral("startup");
    QTest::newRow("opened in the running program") << QStringLiteral("open");
}

// The tab commands must not wait for a second tab or a click: whatever
// opened the first tab, and whatever happens to the tabs later, they
// follow the tab in front.
void startup_test::commands_follow_the_first_tab() {
    QFETCH(QString, way);
    const QString capture = QStringLiteral(VANTREL_FIXTURES "/replay_small.cap");
    if (way == QLatin1String("argument")) {
        start_with_a_capture();
    } else if (way == QLatin1String("startup")) {
        start_with_a_capture();
        close_and_exit();
        app_.init_instance({});
    } else {
        write_file(document(), document_with("<Language>English</Language>"));
        app_.init_instance({});
        QVERIFY(frame().open_file(capture));
    }
    // As the window manager does once the window shows.
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    // Disconnect is left out: an echo session comes back without its file.
    const std::initializer_list<int> tab_commands{
        ID_EDIT_SELECT_ALL, ID_EDIT_FIND,         ID_EDIT_CLEAR_SCROLLBACK, ID_EDIT_LOG,
        ID_FILE_PRINT,      ID_SESSION_RECONNECT, ID_SESSION_CLONE_TERMINAL};
    const auto disabled = [&] {
        QStringList ids;
        for (const int id : tab_commands)
            if (!frame().commands()[id].isEnabled()) ids << QString::number(id);
        return ids.join(u' ');
    };
    const auto all_enabled = [&] { return disabled().isEmpty(); };
    QTRY_COMPARE_WITH_TIMEOUT(disabled(), QString(), 10000);

    param_store::instance().common_options().close_confirm = false;
    QVERIFY(frame().open_file(capture));
    frame().commands()[ID_WINDOW_CASCADE].trigger();
    QTRY_VERIFY_WITH_TIMEOUT(all_enabled(), 10000);
    frame().commands()[ID_WINDOW_TILE_VERT].trigger();
    frame().mdi().closeActiveSubWindow();
    QTRY_COMPARE(frame().mdi().subWindowList().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(all_enabled(), 10000);
    frame().commands()[ID_WINDOW_TABS].trigger();
    frame().mdi().closeActiveSubWindow();
    QTRY_COMPARE(frame().mdi().subWindowList().size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!frame().commands()[ID_EDIT_FIND].isEnabled(), 10000);
    QVERIFY(!frame().commands()[ID_SESSION_RECONNECT].isEnabled());
    close_and_exit();
}

// The program runs with two tabs and is killed: nothing it does at exit
// runs, yet the next start offers the two tabs and opens them on OK.
void startup_test::a_killed_program_offers_its_tabs_at_the_next_start() {
    const std::uint16_t closed_port = test_support::free_local_port();
    const auto host = [closed_port](const char* uuid, const char* name) {
        return QStringLiteral("<Host Uuid=\"%1\" Name=\"%2\" View=\"0\" Protocol=\"Telnet\">"
                              "<Hostname>127.0.0.1</Hostname><Port>%3</Port></Host>")
            .arg(QString::fromLatin1(uuid), QString::fromLatin1(name))
            .arg(closed_port)
            .toUtf8();
    };
    const auto reopen_last = [](const QByteArray& last) {
        return "<CommonOptions><DefaultSession><DefaultSessionType>1</DefaultSessionType>"
               "<LastSessions>" +
               last + "</LastSessions></DefaultSession></CommonOptions>";
    };
    write_file(document(),
               document_with("<Language>English</Language>",
                             reopen_last(host("0123456789ABCDEF0123456789ABCDEF", "board one") +
                                         host("FEDCBA9876543210FEDCBA9876543210", "board two"))));
    const QString journal = dir_->filePath(QStringLiteral("Sessions.open"));
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        test_support::child_process program({VANTREL_BIN_DIR "/vantrel"});
        QVERIFY(program.started());
        QVERIFY(QTest::qWaitFor([&] { return read_file(journal).count("<Host ") == 2; }, 20000));
        QVERIFY(program.signal(SIGKILL));
        QVERIFY(QTest::qWaitFor([&] { return !program.running(); }));
    }
    // The killed program saved nothing; what it remembered stays as written.
    write_file(document(), document_with("<Language>English</Language>"));

    QString asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    app_.init_instance({});
    answer.stop();
    QVERIFY2(asked.contains(QStringLiteral("Reopen the 2 sessions")), qPrintable(asked));
    const QList<QMdiSubWindow*> reopened = frame().mdi().subWindowList();
    QCOMPARE(reopened.size(), 2);
    QCOMPARE(reopened[0]->windowTitle(), QStringLiteral("board one"));
    QCOMPARE(reopened[1]->windowTitle(), QStringLiteral("board two"));

    // A clean exit leaves nothing to offer.
    close_and_exit();
    QVERIFY(!QFile::exists(journal));
}

int main(int argc, char** argv) {
    CVantrelApp::set_identity();
    CVantrelApp app(argc, argv);
    startup_test test(app);
    // Qt Test's own handler of fatal signals would take SIGTERM from the program.
    QStringList arguments = app.arguments();
    arguments << QStringLiteral("-nocrashhandler");
    return QTest::qExec(&test, arguments);
}

#include "startup_test.moc"
