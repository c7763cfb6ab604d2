// Session tabs in the running application: a session that fails or ends
// by itself says why where the user looks (a line in its terminal, the
// status bar's message pane, the tracer with the time), and a tab whose
// output streams can be disconnected and closed any number of times.

#include "app/new_host_record.h"
#include "app/param_store.h"
#include "app/ui/frame_docks.h"
#include "app/ui/main_frame.h"
#include "app/ui/output/log_ctrl.h"
#include "app/ui/vantrel_app.h"
#include "base/ui/command_ids.h"
#include "support/child_process.h"
#include "support/local_port.h"
#include "support/screen_rows.h"
#include "terminal/ui/terminal_view.h"

#include <QAbstractButton>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

// Whether the screen of `view` holds `text`, also wrapped over rows.
bool shows(CTerminalView& view, const QString& text) {
    std::u16string rows;
    for (const std::u16string& row : test_support::screen_rows(view.session()))
        rows += row;
    return QString::fromStdU16String(rows).contains(text);
}

} // namespace

class session_tab_test : public QObject {
    Q_OBJECT
  public:
    explicit session_tab_test(CVantrelApp& app) : app_(app) {}

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("APPDATA", dir_->path().toUtf8());
        QFile document(dir_->filePath(QStringLiteral("Vantrel.conf")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("<Vantrel><GlobalOptions><System><Language>English</Language></System>"
                       "</GlobalOptions></Vantrel>");
        document.close();
        app_.init_instance({});
        param_store::instance().common_options().close_confirm = false;
    }
    void cleanup() {
        app_.main_frame()->set_message_boxes([](const QString&, const QString&) { return true; },
                                             [](const QString&, const QString&) {});
        app_.exit_instance();
    }

    void failures_say_why_data();
    void failures_say_why();
    void a_vanished_serial_device_is_named();
    void streaming_tabs_disconnect_and_close_without_hanging();
    void tab_questions_are_answered_yes_or_no();

  private:
    CMainFrame& frame() { return *app_.main_frame(); }
    CTerminalView* open(const host_record& host) {
        if (!frame().open_session(host)) return nullptr;
        return qobject_cast<CTerminalView*>(frame().current_child()->widget());
    }
    host_record host_named(const std::string& name) {
        host_record host = new_host_record(param_store::instance());
        host.name = name;
        return host;
    }
    // The line in the terminal, the status bar and the tracer, the last
    // with the time and the tab's title.
    void expect_told(CTerminalView& view, const QString& line) {
        QTRY_VERIFY_WITH_TIMEOUT(shows(view, line), 20000);
        QCOMPARE(frame().status().message_text(), line);
        CLogCtrl& tracer = frame().docks().tracer();
        tracer.flush();
        const QRegularExpression traced(
            QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[%1\\] %2")
                .arg(QRegularExpression::escape(view.windowTitle()),
                     QRegularExpression::escape(line)));
        QVERIFY2(tracer.toPlainText().contains(traced), qPrintable(tracer.toPlainText()));
    }

    CVantrelApp& app_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void session_tab_test::failures_say_why_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("line");
    const int port = test_support::free_local_port();
    // A label longer than DNS allows fails before any query leaves the machine.
    const QString unknown = QString(64, u'a') + QStringLiteral(".test");
    QTest::newRow("telnet, refused port")
        << int(kind_telnet) << QStringLiteral("127.0.0.1") << port
        << QStringLiteral("Connection refused: 127.0.0.1 port %1").arg(port);
    QTest::newRow("ssh2, refused port")
        << int(kind_ssh2) << QStringLiteral("127.0.0.1") << port
        << QStringLiteral("Connection refused: 127.0.0.1 port %1").arg(port);
    QTest::newRow("telnet, unknown name")
        << int(kind_telnet) << unknown << 23 << QStringLiteral("Host name not found: ") + unknown;
    QTest::newRow("echo, missing capture")
        << int(kind_echo) << QStringLiteral("/nonexistent/demo.cap") << 0
        << QStringLiteral("Cannot open /nonexistent/demo.cap: No such file or directory");
}

void session_tab_test::failures_say_why() {
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, line);
    host_record record = host_named("target");
    record.connection.kind = kind;
    record.connection.telnet.hostname = record.connection.ssh2.hostname = host.toStdString();
    record.connection.telnet.port = record.connection.ssh2.port = static_cast<std::uint16_t>(port);
    record.connection.echo.file = host.toStdString();
    CTerminalView* view = open(record);
    QVERIFY(view);
    expect_told(*view, line);
}

// The other end of a pty closes, as a USB adapter that is pulled out does:
// the tab names the device and waits for it to come back.
void session_tab_test::a_vanished_serial_device_is_named() {
    const fs::path folder = dir_->path().toStdString();
    const fs::path end = folder / "end";
    test_support::child_process socat({"socat", "pty,raw,echo=0,link=" + end.string(),
                                       "pty,raw,echo=0,link=" + (folder / "peer").string()});
    if (!socat.started()) QSKIP("socat is not installed");
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(end) && fs::exists(folder / "peer"), 10000);
    fs::create_directory(folder / "comports");
    fs::create_symlink(end, folder / "comports" / "COM7");

    host_record record = host_named("board");
    record.connection.kind = kind_serial;
    record.connection.serial.com_port = 7;
    CTerminalView* view = open(record);
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->connected(), 10000);
    socat.stop();
    const QString device = QString::fromStdString((folder / "comports" / "COM7").string());
    expect_told(
        *view, QStringLiteral("Device %1 was removed. Waiting for %1 to come back...").arg(device));
}

// The worker of a streaming tab is always busy handing output to the view;
// Disconnect and Close stop it from the thread the view lives on. Run it
// with the machine loaded (make test-stress) to find a wait that can close
// into a circle.
void session_tab_test::streaming_tabs_disconnect_and_close_without_hanging() {
    const std::uint16_t port = test_support::free_local_port();
    test_support::child_process host(
        {"socat", "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,fork",
         "EXEC:yes streaming output"});
    if (!host.started()) QSKIP("socat is not installed");
    // socat may still be starting to listen.
    QVERIFY(QTest::qWaitFor([port] { return test_support::accepts_connections(port); }, 20000));
    param_store::instance().common_options().disconnect_confirm = false;
    param_store::instance().common_options().reconnect_confirm = false;
    host_record record = host_named("stream");
    record.connection.kind = kind_telnet;
    record.connection.telnet.hostname = "127.0.0.1";
    record.connection.telnet.port = port;
    frame_commands& commands = frame().commands();
    constexpr int rounds = 50;
    for (int round = 0; round < rounds; ++round) {
        CTerminalView* view = open(record);
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->connected() && shows(*view, QStringLiteral("streaming")),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(commands[ID_SESSION_DISCONNECT].isEnabled(), 10000);
        commands[ID_SESSION_DISCONNECT].trigger();
        QCOMPARE(view->state(), int(state_closed)); // stopped before Disconnect returned
        commands[ID_SESSION_RECONNECT].trigger();
        QTRY_VERIFY_WITH_TIMEOUT(view->connected(), 20000);
        frame().mdi().closeActiveSubWindow(); // while it streams again
        QTRY_COMPARE_WITH_TIMEOUT(frame().mdi().subWindowList().size(), 0, 20000);
    }
}

// Disconnect, Reconnect and Close ask whether to go on: Yes or No.
void session_tab_test::tab_questions_are_answered_yes_or_no() {
    param_store& store = param_store::instance();
    store.common_options().disconnect_confirm = store.common_options().reconnect_confirm =
        store.common_options().close_confirm = true;
    host_record record = host_named("echo");
    record.connection.kind = kind_echo;
    record.connection.echo.file = VANTREL_FIXTURES "/replay_small.cap";
    CTerminalView* view = open(record);
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->connected(), 10000);
    frame_commands& commands = frame().commands();
    QTRY_VERIFY_WITH_TIMEOUT(commands[ID_SESSION_DISCONNECT].isEnabled(), 10000);

    // Each question is read off the box and answered No.
    QList<QMessageBox::StandardButtons> offered;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        offered << box->standardButtons();
        box->button(QMessageBox::No)->click();
    });
    answer.start(10);
    commands[ID_SESSION_DISCONNECT].trigger();
    commands[ID_SESSION_RECONNECT].trigger();
    frame().mdi().closeActiveSubWindow();
    const QMessageBox::StandardButtons yes_no = QMessageBox::Yes | QMessageBox::No;
    QCOMPARE(offered, (QList<QMessageBox::StandardButtons>{yes_no, yes_no, yes_no}));
    QVERIFY(view->connected());
    QCOMPARE(frame().mdi().subWindowList().size(), 1);
    store.common_options().close_confirm = false; // for the clean-up
}

int main(int argc, char** argv) {
    CVantrelApp::set_identity();
    CVantrelApp app(argc, argv);
    session_tab_test test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "session_tab_test.moc"
