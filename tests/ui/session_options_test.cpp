// Session Options: the scrollback limit, the echo page, a connected SSH2
// session whose connection can only change once it is closed, taking
// effect at the next reconnect, with a transport of a new kind when the
// protocol changed, and the private key from quick connect to the host
// record and back.

#include "app/ui/hosts/host_view.h"
#include "app/ui/hosts/protocol_combo_box.h"
#include "app/ui/options/connection_dlg.h"
#include "app/ui/options/options_commands.h"
#include "app/ui/options/session_options_dlg.h"
#include "app/ui/options/session_terminal_dlg.h"
#include "app/ui/options/session_tunnels_dlg.h"
#include "base/ui/string_table.h"
#include "options_fixture.h"
#include "session/protocol.h"
#include "session/ui/private_key_field.h"
#include "session/ui/quick_connect_dlg.h"
#include "session/ui/tunnel_list.h"
#include "session/ui/tunnel_rule_dlg.h"
#include "terminal/ui/terminal_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// A peer that takes connections and never speaks, so an SSH2 session
// stays connecting until the peer hangs up.
struct silent_peer {
    // listen() without a port lets the system pick a free one on localhost, which the tests read
    // back through serverPort(). A failed listen is recorded by QVERIFY, which leaves only the
    // constructor, so the object is still built.
    silent_peer() { QVERIFY(server.listen(QHostAddress::LocalHost)); }
    // Any connection still held is dropped before the server is destroyed, so a test that stops
    // early leaves no socket behind.
    ~silent_peer() { hang_up(); }
    // Takes at most one pending connection per call, so QTRY_VERIFY's repeated polling drains the
    // queue one caller at a time. The result is true once any caller has been taken since the last
    // hang_up.
    bool called() {
        if (server.hasPendingConnections()) callers << server.nextPendingConnection();
        return !callers.isEmpty();
    }
    void hang_up() {
        // abort() drops the connection at once without flushing, so the session sees its peer
        // vanish; the tests then wait for state_closed.
        for (QTcpSocket* caller : callers)
            caller->abort();
        // The list is cleared after deleting, so a later hang_up, such as the destructor's, finds
        // nothing to delete a second time.
        qDeleteAll(callers);
        callers.clear();
    }

    QTcpServer server;
    QList<QTcpSocket*> callers;
};

host_record ssh2_host(std::uint16_t port) {
    host_record host = make_host_record();
    host.name = "box";
    host.connection.kind = kind_ssh2;
    host.connection.ssh2.hostname = "127.0.0.1";
    host.connection.ssh2.port = port;
    return host;
}

} // namespace

// Qt Test calls each private slot as a test; a slot with a _data twin runs once per row added
// there, reading the row with QFETCH.
class session_options_test : public QObject {
    Q_OBJECT
  private slots:
    void scrollback_below_500_is_refused_data();
    void scrollback_below_500_is_refused();
    void echo_session_keeps_its_kind();
    void key_settings_come_from_the_terminal_page();
    void connection_changes_once_closed();
    void a_new_kind_takes_effect_at_reconnect();
    void host_view_edits_reach_open_tabs();
    void the_private_key_goes_from_quick_connect_to_the_host_and_back();
    void tunnels_page_edits_the_rules();
    void rule_dialog_takes_only_a_rule_data();
    void rule_dialog_takes_only_a_rule();
};

// The rows sit at the boundary: 499 and an empty field are refused, and 500 is the smallest value
// taken.
void session_options_test::scrollback_below_500_is_refused_data() {
    QTest::addColumn<QString>("scrollback");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("499") << "499" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("500") << "500" << true;
}

// For each row the scrollback field is set and accept() called directly. A refusal must keep the
// dialog from Accepted and report exactly the one scrollback_too_small message. An accepted row
// must also carry 500 into host().
void session_options_test::scrollback_below_500_is_refused() {
    QFETCH(QString, scrollback);
    QFETCH(bool, accepted);
    store_fixture f;
    CSessionOptionsDlg dialog(f.store, echo_host("log"), false);
    QStringList errors;
    // The reporter collects messages instead of showing a box, so a refusal does not block the
    // test; errors outlives the dialog, which makes the reference capture valid.
    dialog.set_error_reporter([&errors](const QString& text) { errors << text; });
    dialog.terminal().scrollback().setText(scrollback);
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(errors, accepted ? QStringList() : QStringList{tr_id(ids::scrollback_too_small)});
    if (accepted) QCOMPARE(dialog.host().terminal.scrollback, 500);
}

void session_options_test::key_settings_come_from_the_terminal_page() {
    store_fixture f;
    CSessionOptionsDlg dialog(f.store, echo_host("log"), false);
    CSessionTerminalDlg& page = dialog.terminal();
    // The combo index is compared with the enum value, so the item order of the key mode box must
    // follow key_mode's order.
    QCOMPARE(page.key_mode_box().currentIndex(), int(key_mode::xterm));
    QVERIFY(page.alt_sends_escape().isChecked());
    page.key_mode_box().setCurrentIndex(int(key_mode::compatible));
    page.alt_sends_escape().setChecked(false);
    // What the host may change is off until the user allows it.
    QVERIFY(!page.keep_host_title().isChecked());
    QVERIFY(!page.clipboard_writes().isChecked());
    page.keep_host_title().setChecked(true);
    page.clipboard_writes().setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.host().terminal.keys, key_mode::compatible);
    QVERIFY(!dialog.host().terminal.alt_sends_escape);
    QVERIFY(dialog.host().terminal.keep_host_title);
    QVERIFY(dialog.host().terminal.clipboard_writes);
}

void session_options_test::echo_session_keeps_its_kind() {
    store_fixture f;
    CSessionOptionsDlg dialog(f.store, echo_host("log"), false);
    // With no edits, the protocol combo shows the echo kind, and accepting must keep both the kind
    // and the capture file of the record.
    QCOMPARE(dialog.connection().protocol().kind(), int(kind_echo));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.host().connection.kind, int(kind_echo));
    QCOMPARE(dialog.host().connection.echo.file, echo_host("log").connection.echo.file);
}

// While the session is connected the Connection page is disabled and its
// fields are not taken; once the session is closed a new port is handed to
// the transport, which uses it at Reconnect; the catalogue host follows.
void session_options_test::connection_changes_once_closed() {
    // Two peers, so the second port is one that really accepts; the later restart can only be seen
    // to use it by reaching the second peer.
    silent_peer first;
    silent_peer second;
    frame_fixture f;
    const host_record host = ssh2_host(first.server.serverPort());
    // The host also goes into the host view, so the catalogue holds a record with the same uuid
    // for find_host to read at the end.
    f.frame->docks().host_view().add_host(host);
    QVERIFY(f.frame->open_session(host));
    CTerminalView& view = *f.view(0);
    // Waits until the session's TCP connect reaches the first peer. Because the peer never speaks,
    // the session stays short of closed, which is the state the first options call needs.
    QTRY_VERIFY(first.called());
    QVERIFY(view.state() != state_closed);

    const QString second_port = QString::number(second.server.serverPort());
    // Sets the port to the second peer's and the jump host with surrounding spaces, then accepts.
    // It reports whether the dialog ended Accepted; the same lambda serves both calls below.
    auto change_port = [&second_port](CSessionOptionsDlg& dialog) {
        dialog.connection().ssh2().port().setText(second_port);
        dialog.connection().ssh2().jump_host().setText(" none ");
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
    bool disabled = false;
    // First call, while the session is open: records whether the Connection page is disabled
    // before the edits are tried on it.
    session_options(*f.frame, f.store, view, [&](CSessionOptionsDlg& dialog) {
        disabled = !dialog.connection().isEnabled();
        return change_port(dialog);
    });
    QVERIFY(disabled);
    // Both the transport's parameters and the tab's host must still hold the first port, showing
    // the edits on the disabled page were dropped.
    protocol_param in_use;
    view.transport()->get_param(in_use);
    QCOMPARE(in_use.ssh2.port, first.server.serverPort());
    QCOMPARE(view.host().connection.ssh2.port, first.server.serverPort());

    // Closing the session enables the Connection page for the second call; QTRY_COMPARE waits for
    // the state to settle to closed.
    first.hang_up();
    QTRY_COMPARE(view.state(), int(state_closed));
    // The second call takes the edits: the transport's parameters change at once, although nothing
    // reconnects until restart().
    session_options(*f.frame, f.store, view, change_port);
    view.transport()->get_param(in_use);
    QCOMPARE(in_use.ssh2.port, second.server.serverPort());
    QCOMPARE(in_use.ssh2.jump_host, std::string("none")); // a direct connection, trimmed
    // The catalogue is read only after sync(), the order this check relies on.
    f.frame->docks().host_view().sync();
    QCOMPARE(f.store.host_manager().find_host(host.uuid)->connection.ssh2.port,
             second.server.serverPort());

    // Reconnects with the new parameters, which must reach the second peer, not the first.
    view.transport()->restart();
    QTRY_VERIFY(second.called());
    // The session is closed again, so the frame is torn down with no open connection.
    second.hang_up();
    QTRY_COMPARE(view.state(), int(state_closed));
}

// A closed SSH2 tab switched to Telnet reconnects over Telnet; ticking
// Explorer keeps the terminal tab a terminal (its transport agrees with
// it) and is kept for the host.
void session_options_test::a_new_kind_takes_effect_at_reconnect() {
    // The record carries both SSH2 and Telnet settings, each aimed at its own peer, so only the
    // kind decides which peer a reconnect reaches.
    silent_peer ssh2_peer;
    silent_peer telnet_peer;
    frame_fixture f;
    host_record host = ssh2_host(ssh2_peer.server.serverPort());
    host.connection.telnet.hostname = "127.0.0.1";
    host.connection.telnet.port = telnet_peer.server.serverPort();
    f.frame->docks().host_view().add_host(host);
    QVERIFY(f.frame->open_session(host));
    CTerminalView& view = *f.view(0);
    QTRY_VERIFY(ssh2_peer.called());
    // The session must be closed first, or the Connection page would be disabled and the kind
    // change dropped.
    ssh2_peer.hang_up();
    QTRY_COMPARE(view.state(), int(state_closed));

    session_options(*f.frame, f.store, view, [](CSessionOptionsDlg& dialog) {
        dialog.connection().ssh2().explorer().setChecked(true);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    // The tab's host and its transport stay terminal views, while the catalogue record alone takes
    // the Explorer view.
    QCOMPARE(view.host().view_kind, int(view_terminal));
    QCOMPARE(view.transport()->view_kind(), int(view_terminal));
    f.frame->docks().host_view().sync();
    QCOMPARE(f.store.host_manager().find_host(host.uuid)->view_kind, int(view_explorer));

    session_options(*f.frame, f.store, view, [](CSessionOptionsDlg& dialog) {
        dialog.connection().protocol().select_kind(kind_telnet);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    // Only the tab's record changes here; the running transport is still SSH2 until the restart
    // below.
    QCOMPARE(view.host().connection.kind, int(kind_telnet));

    view.transport()->restart(); // as Reconnect does
    QTRY_VERIFY(telnet_peer.called());
    // After the restart the transport reports Telnet, and the Explorer tick still leaves it a
    // terminal view.
    QCOMPARE(view.transport()->kind(), int(kind_telnet));
    QCOMPARE(view.transport()->view_kind(), int(view_terminal));
    telnet_peer.hang_up();
    QTRY_COMPARE(view.state(), int(state_closed));
}

// Host View > Options... on a host with an open tab: the tab takes the new
// name, connection and terminal settings, so Clone reaches the new host; the
// running session keeps its connection and the tab its view.
void session_options_test::host_view_edits_reach_open_tabs() {
    silent_peer first;
    frame_fixture f;
    const host_record host = ssh2_host(first.server.serverPort());
    // This host is not added to the host view; copy_to_sessions below is the only way the edit
    // reaches the open tab.
    QVERIFY(f.frame->open_session(host));
    CTerminalView& view = *f.view(0);
    QTRY_VERIFY(first.called());

    host_record edited = host;
    edited.name = "renamed";
    edited.connection.ssh2.port = 2222;
    edited.view_kind = view_explorer;
    edited.terminal.console_type = "vt100";
    // The edit changes four things at once: name, port, console type and view kind. The checks
    // below split them into those the tab takes and those it keeps.
    copy_to_sessions(*f.frame, f.store, edited);
    QCOMPARE(view.host().name, std::string("renamed"));
    QCOMPARE(int(view.host().connection.ssh2.port), 2222);
    QCOMPARE(view.host().terminal.console_type, std::string("vt100"));
    // view_kind is set to Explorer in the edit but stays terminal for the open tab.
    QCOMPARE(view.host().view_kind, int(view_terminal));
    protocol_param in_use;
    view.transport()->get_param(in_use);
    // The transport still holds the first peer's port, because the session is connected while the
    // edit is copied.
    QCOMPARE(in_use.ssh2.port, first.server.serverPort());
}

// Quick connect with "Private key" and the session saved: the tab, its
// transport and the catalogue host have the key; Session Options shows it,
// and a new one reaches all three once the session is closed.
void session_options_test::the_private_key_goes_from_quick_connect_to_the_host_and_back() {
    silent_peer peer;
    frame_fixture f;
    const QString first_key = QStringLiteral("~/.ssh/lab_key");
    // The callback fills the quick connect dialog as a user would, with the port of the silent
    // peer, a key path, and "save" ticked, then reports whether the dialog was accepted.
    quick_connect(*f.frame, [&](CQuickConnectDlg& dialog) {
        dialog.hostname().setText(QStringLiteral("127.0.0.1"));
        dialog.port().setText(QString::number(peer.server.serverPort()));
        dialog.private_key().set_path(first_key);
        dialog.save().setChecked(true);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    // One accepted quick connect opens exactly one tab.
    QCOMPARE(f.frame->mdi().subWindowList().size(), 1);
    CTerminalView& view = *f.view(0);
    QCOMPARE(view.host().connection.ssh2.private_key, first_key.toStdString());
    f.frame->docks().host_view().sync();
    // The saved catalogue record is found by the tab's own uuid, so saving must give both the same
    // uuid.
    const host_record* kept = f.store.host_manager().find_host(view.host().uuid);
    QVERIFY(kept);
    QCOMPARE(kept->connection.ssh2.private_key, first_key.toStdString());
    QTRY_VERIFY(peer.called());
    // The peer hangs up and the test waits for the session to close, so the Connection page below
    // is enabled and the new key is taken.
    peer.hang_up();
    QTRY_COMPARE(view.state(), int(state_closed));

    const QString second_key = QStringLiteral("/srv/keys/id_ecdsa");
    QString shown;
    session_options(*f.frame, f.store, view, [&](CSessionOptionsDlg& dialog) {
        // The path is read before it is replaced, to prove the dialog opened with the key stored
        // by quick connect.
        shown = dialog.connection().ssh2().private_key().path();
        dialog.connection().ssh2().private_key().set_path(second_key);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    QCOMPARE(shown, first_key);
    QCOMPARE(view.host().connection.ssh2.private_key, second_key.toStdString());
    protocol_param in_use;
    view.transport()->get_param(in_use);
    QCOMPARE(in_use.ssh2.private_key, second_key.toStdString());
    f.frame->docks().host_view().sync();
    kept = f.store.host_manager().find_host(view.host().uuid);
    QVERIFY(kept);
    QCOMPARE(kept->connection.ssh2.private_key, second_key.toStdString());
}

// An SSH2 host's rules are listed as options, edited and removed on their
// page; a host of another protocol has no such page.
void session_options_test::tunnels_page_edits_the_rules() {
    store_fixture f;
    // Port 22 is never dialled: store_fixture has no frame, so only the dialog is exercised.
    host_record host = ssh2_host(22);
    // Two rules: a local forward 8080 to intranet:80 and a dynamic one on 1080, which has no
    // destination, shown by the empty host and zero port.
    host.connection.ssh2.forwards = {{forward_kind::local, "", 8080, "intranet", 80},
                                     {forward_kind::dynamic, "", 1080, "", 0}};
    CSessionOptionsDlg dialog(f.store, host, false);
    // tunnels() returns a pointer, null when the host has no tunnels page, as the echo case at the
    // end checks.
    QVERIFY(dialog.tunnels());
    CTunnelList& tunnels = dialog.tunnels()->tunnels();
    QCOMPARE(tunnels.list().count(), 2);
    // Each list row shows the rule in its option form, here the local forward as -L
    // 8080:intranet:80.
    QCOMPARE(tunnels.list().item(0)->text(), QStringLiteral("-L 8080:intranet:80"));
    // The editor function stands in for the rule dialog: it gets the selected rule, and the rule
    // it returns replaces it. Here 8080 becomes 8081.
    tunnels.set_editor([](const forward_rule& rule) {
        forward_rule edited = rule;
        edited.port = 8081;
        return std::optional(edited);
    });
    tunnels.list().setCurrentRow(0);
    tunnels.edit_button().click();
    // Row 1, the dynamic rule, is removed, so the accepted host keeps only the edited local rule.
    tunnels.list().setCurrentRow(1);
    tunnels.remove_button().click();
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.host().connection.ssh2.forwards ==
            (std::vector<forward_rule>{{forward_kind::local, "", 8081, "intranet", 80}}));

    CSessionOptionsDlg echo(f.store, echo_host("log"), false);
    QVERIFY(!echo.tunnels());
}

// Each row gives a kind, the four fields as typed, and the option text the finished rule must
// produce.
void session_options_test::rule_dialog_takes_only_a_rule_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("bind");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("host_port");
    QTest::addColumn<QString>("option"); // empty: OK stays disabled
    const int local = int(forward_kind::local), remote = int(forward_kind::remote),
              dynamic = int(forward_kind::dynamic);
    QTest::newRow("local") << local << ""
                           << "8080"
                           << "db"
                           << "5432"
                           << "-L 8080:db:5432";
    // IPv6 addresses are bracketed in the option, so their colons are not read as separators.
    QTest::newRow("IPv6") << local << "::1"
                          << "8080"
                          << "fe80::1"
                          << "80"
                          << "-L [::1]:8080:[fe80::1]:80";
    // The dynamic row types a host with a space and no host port, yet still yields a rule, since a
    // dynamic rule's destination is not taken.
    QTest::newRow("dynamic") << dynamic << "*"
                             << "1080"
                             << "a b"
                             << ""
                             << "-D *:1080";
    QTest::newRow("no port") << local << ""
                             << ""
                             << "db"
                             << "80"
                             << "";
    // The same spaced host refuses a remote rule, which needs a destination.
    QTest::newRow("spaced host") << remote << ""
                                 << "9000"
                                 << "a b"
                                 << "22"
                                 << "";
}

// Dynamic rules have no destination, and the fields take exactly what
// the stored rules take.
void session_options_test::rule_dialog_takes_only_a_rule() {
    QFETCH(int, kind);
    QFETCH(QString, bind);
    QFETCH(QString, port);
    QFETCH(QString, host);
    QFETCH(QString, host_port);
    QFETCH(QString, option);
    // The dialog starts from an empty rule, so OK must be disabled before any field is typed.
    CTunnelRuleDlg dialog(forward_rule{});
    QVERIFY(!dialog.buttons().button(QDialogButtonBox::Ok)->isEnabled());
    // Kinds are chosen by their item data, so each item of the kind box must carry its
    // forward_kind as an int.
    dialog.kind().setCurrentIndex(dialog.kind().findData(kind));
    dialog.bind().setText(bind);
    dialog.port().setText(port);
    dialog.host().setText(host);
    dialog.host_port().setText(host_port);
    QCOMPARE(dialog.host().isEnabled(), kind != int(forward_kind::dynamic));
    QCOMPARE(dialog.buttons().button(QDialogButtonBox::Ok)->isEnabled(), !option.isEmpty());
    // rule() gives no value when the fields make no rule; the empty QString then stands for it and
    // must equal the row's empty option.
    const auto rule = dialog.rule();
    QCOMPARE(rule ? QString::fromStdString(forward_option(*rule)) : QString(), option);
}

QTEST_MAIN(session_options_test)
#include "session_options_test.moc"
