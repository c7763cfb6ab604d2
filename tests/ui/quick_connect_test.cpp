// The quick-connect dialog: default ports follow the protocol until the user
// types one, Connect waits for the fields it needs, OK fills the host, and
// File > New opens it with the terminal settings of the options.

#include "options_fixture.h"
#include "session/ui/com_port_combo_box.h"
#include "session/ui/quick_connect_dlg.h"
#include "terminal/ui/terminal_commands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

class quick_connect_test : public QObject {
    Q_OBJECT
  private slots:
    void port_follows_the_protocol_until_typed() {
        CQuickConnectDlg dialog;
        QCOMPARE(dialog.protocol(), int(kind_ssh2));
        QCOMPARE(dialog.port().text(), QStringLiteral("22"));
        dialog.choose_protocol(kind_telnet);
        QCOMPARE(dialog.port().text(), QStringLiteral("23"));
        dialog.choose_protocol(kind_ssh2);
        QTest::keyClicks(&dialog.port(), "0");
        dialog.choose_protocol(kind_telnet);
        QCOMPARE(dialog.port().text(), QStringLiteral("220"));
    }

    void connect_waits_for_the_needed_fields() {
        CQuickConnectDlg dialog;
        QVERIFY(!dialog.connect_enabled());
        dialog.hostname().setText(QStringLiteral("  example  "));
        QVERIFY(dialog.connect_enabled());
        dialog.port().setText(QStringLiteral(" "));
        QVERIFY(!dialog.connect_enabled());

        dialog.choose_protocol(kind_serial);
        QVERIFY(dialog.connect_enabled()); // COM1 at 115200
        dialog.com_port().setEditText(QString());
        QVERIFY(!dialog.connect_enabled());
    }

    void ok_fills_the_host() {
        CQuickConnectDlg dialog;
        dialog.choose_protocol(kind_telnet);
        dialog.hostname().setText(QStringLiteral(" router "));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.host().connection.kind, int(kind_telnet));
        QCOMPARE(dialog.host().connection.telnet.hostname, std::string("router"));
        QCOMPARE(int(dialog.host().connection.telnet.port), 23);
        QCOMPARE(dialog.host().view_kind, int(view_terminal));
        QVERIFY(!dialog.host().name.empty());

        CQuickConnectDlg ssh;
        ssh.hostname().setText(QStringLiteral("box"));
        ssh.user().setText(QStringLiteral("me"));
        ssh.explorer().setChecked(true);
        ssh.accept();
        QCOMPARE(ssh.host().connection.ssh2.username, std::string("me"));
        QCOMPARE(ssh.host().view_kind, int(view_explorer));
    }

    void file_new_starts_from_the_appearance_options() {
        frame_fixture f;
        terminal_appearance_param& look = f.store.terminal_appearance();
        look.default_console_type = "vt100";
        look.cursor_type = 0;
        look.cursor_interval = 250;
        quick_connect(*f.frame, [](CQuickConnectDlg& dialog) {
            dialog.choose_protocol(kind_telnet);
            dialog.hostname().setText(QStringLiteral("127.0.0.1"));
            dialog.port().setText(QStringLiteral("1")); // nothing answers there
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        });
        QCOMPARE(f.frame->mdi().subWindowList().size(), 1);
        const terminal_settings& opened = f.view(0)->host().terminal;
        QCOMPARE(opened.console_type, std::string("vt100"));
        QCOMPARE(opened.cursor_type, 0);
        QCOMPARE(opened.cursor_interval, 250);
    }
};

QTEST_MAIN(quick_connect_test)
#include "quick_connect_test.moc"
