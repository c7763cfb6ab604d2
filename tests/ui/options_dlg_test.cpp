// Global Options: what the Appearance page refuses and in which order, that
// OK writes only what changed, that sessions follow a deleted scheme back
// to "Monochrome", and the custom start-up sessions, from the host
// selection to the start-up.

#include "app/ui/hosts/host_select_dlg.h"
#include "app/ui/options/color_name_dlgs.h"
#include "app/ui/options/color_scheme_dlg.h"
#include "app/ui/options/common_options_dlg.h"
#include "app/ui/options/default_session_dlg.h"
#include "app/ui/options/options_commands.h"
#include "app/ui/options/options_dlg.h"
#include "app/ui/options/terminal_appearance_dlg.h"
#include "base/ui/string_table.h"
#include "options_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

class options_dlg_test : public QObject {
    Q_OBJECT
  private slots:
    void tree_shows_the_pages();
    void appearance_refusals_data();
    void appearance_refusals();
    void ok_writes_only_changed_pages();
    void deleted_scheme_falls_back_to_monochrome();
    void custom_sessions_from_list_to_startup();
    void host_selection_lists_the_catalogue();
    void a_taken_scheme_name_says_why_ok_is_off();
};

void options_dlg_test::tree_shows_the_pages() {
    store_fixture f;
    COptionsDlg dialog(f.store);
    QCOMPARE(dialog.caption().text(), QStringLiteral("Common"));
    QTreeWidgetItem* appearance = dialog.tree().topLevelItem(1)->child(0);
    QCOMPARE(appearance->text(0), QStringLiteral("Appearance"));
    QCOMPARE(appearance->child(0)->text(0), QStringLiteral("ANSI Color"));
    QCOMPARE(appearance->child(1)->text(0), QStringLiteral("Color Scheme"));
    dialog.tree().setCurrentItem(appearance->child(1));
    QCOMPARE(dialog.caption().text(), QStringLiteral("Color Scheme"));
}

void options_dlg_test::appearance_refusals_data() {
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("message");
    QTest::newRow("margin") << "101"
                            << "99"
                            << "5"
                            << "10"
                            << "Terminal Margin must be at most 100 pixels!";
    QTest::newRow("empty margin") << ""
                                  << "0"
                                  << "80"
                                  << "500"
                                  << "Terminal Margin must be at most 100 pixels!";
    QTest::newRow("spacing") << "100"
                             << "51"
                             << "5"
                             << "10"
                             << "Line Spacing must be at most 50 pixels!";
    QTest::newRow("columns") << "0"
                             << "50"
                             << "19"
                             << "10"
                             << "Max Column Number must be at least 20!";
    QTest::newRow("interval") << "0"
                              << "0"
                              << "20"
                              << "99"
                              << "Cursor Interval must be at least 100 ms!";
    QTest::newRow("empty interval") << "3"
                                    << "0"
                                    << "80"
                                    << ""
                                    << "Cursor Interval must be at least 100 ms!";
}

// The first failing check speaks, the dialog stays open and nothing is written.
void options_dlg_test::appearance_refusals() {
    QFETCH(QString, message);
    store_fixture f;
    COptionsDlg dialog(f.store);
    QStringList errors;
    dialog.set_message_boxes({}, [&errors](const QString& text) { errors << text; });
    QFETCH(QString, margin);
    QFETCH(QString, spacing);
    QFETCH(QString, columns);
    QFETCH(QString, interval);
    CTerminalAppearanceDlg& page = dialog.appearance();
    page.margin().setText(margin);
    page.line_spacing().setText(spacing);
    page.max_column().setText(columns);
    page.interval().setText(interval);
    page.set_modified(true);
    dialog.accept();
    QCOMPARE(errors, QStringList{message});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.store.terminal_appearance().terminal_margin, 3);
    QCOMPARE(f.store.terminal_appearance().cursor_interval, 500);
    QVERIFY(!f.timer.pending());
}

void options_dlg_test::ok_writes_only_changed_pages() {
    store_fixture f;
    {
        COptionsDlg dialog(f.store);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.written());
        QVERIFY(!f.timer.pending());
    }
    COptionsDlg dialog(f.store);
    dialog.common().close_confirm().click();
    QVERIFY(f.store.common_options().close_confirm); // not before OK
    dialog.accept();
    QVERIFY(dialog.written());
    QVERIFY(!f.store.common_options().close_confirm);
    QVERIFY(f.timer.pending());
    QVERIFY(f.saved().contains("<CloseConfirm>false</CloseConfirm>"));
}

void options_dlg_test::deleted_scheme_falls_back_to_monochrome() {
    frame_fixture f;
    f.store.color_schemes().put({"Mine", 0x112233, 0x445566, true, "xterm", true});
    host_record host = echo_host("session");
    host.terminal.color_scheme = "Mine";
    QVERIFY(f.frame->open_session(host));
    QCOMPARE(f.view(0)->host().terminal.background, colorref(0x445566));

    QStringList questions;
    bool builtin_deletable = true;
    global_options(*f.frame, f.store, [&](COptionsDlg& dialog) {
        dialog.set_message_boxes(
            [&questions](const QString& text, const QString&) {
                questions << text;
                return true;
            },
            {});
        CColorSchemeDlg& schemes = dialog.color_schemes();
        schemes.list().setCurrentRow(0);
        builtin_deletable = schemes.delete_button().isEnabled();
        schemes.list().setCurrentItem(schemes.list().findItems("Mine", Qt::MatchExactly).first());
        schemes.delete_scheme();
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    QVERIFY(!builtin_deletable);
    QCOMPARE(questions, QStringList{tr_id(ids::scheme_confirm_delete)});
    QVERIFY(!f.store.color_schemes().schemes().empty());
    QCOMPARE(f.store.color_schemes().find_scheme("Mine").name, std::string("Monochrome"));
    const terminal_settings& shown = f.view(0)->host().terminal;
    QCOMPARE(shown.foreground, colorref(0x0A0A0A));
    QCOMPARE(shown.background, colorref(0xFAFAFA));
    QVERIFY(!shown.ansi_colors);
}

// A host that left the catalogue is not listed, is dropped at the next edit
// of the list, and is skipped at start-up.
void options_dlg_test::custom_sessions_from_list_to_startup() {
    store_fixture f;
    const host_record a = echo_host("a");
    const host_record b = echo_host("b");
    f.store.host_manager().root().nodes = {{a}, {group("Lab", {{b}})}};
    f.store.default_session().custom_sessions = {b.uuid, "0123456789ABCDEF0123456789ABCDEF"};

    COptionsDlg dialog(f.store);
    CDefaultSessionDlg& page = dialog.default_sessions();
    QVERIFY(page.type_button(0).isChecked());
    QVERIFY(!page.sessions().isEnabled());
    QCOMPARE(page.sessions().count(), 1);
    page.type_button(2).click();
    QVERIFY(page.sessions().isEnabled());
    page.set_host_selector([&a] { return std::optional<std::string>(a.uuid); });
    page.add_session();
    page.add_session(); // listed once
    QCOMPARE(page.sessions().count(), 2);
    dialog.accept();
    QCOMPARE(f.store.default_session().custom_sessions, (std::vector<std::string>{b.uuid, a.uuid}));

    opener_recorder opener;
    f.store.default_session().set_opener(&opener);
    f.store.default_session().custom_sessions.insert(
        f.store.default_session().custom_sessions.begin() + 1, "0123456789ABCDEF0123456789ABCDEF");
    f.store.default_session().startup();
    QCOMPARE(opener.opened, (std::vector<std::string>{"b", "a"}));

    opener.opened.clear();
    f.store.default_session().session_type = default_session_param::open_last;
    f.store.default_session().last_sessions = {echo_host("last")};
    f.store.default_session().startup();
    QCOMPARE(opener.opened, std::vector<std::string>{"last"});
    f.store.default_session().set_opener(nullptr);
}

// Groups flattened depth first; OK only with a host chosen, which it names by uuid.
void options_dlg_test::host_selection_lists_the_catalogue() {
    const host_record a = echo_host("a");
    const host_record b = echo_host("b");
    const host_group catalogue = group("All Hosts", {{group("Lab", {{b}})}, {a}});
    CHostSelectDlg dialog(catalogue);
    QCOMPARE(dialog.hosts().count(), 2);
    QCOMPARE(dialog.hosts().item(0)->text(), QStringLiteral("b"));
    QVERIFY(!dialog.ok_enabled());
    dialog.hosts().setCurrentRow(1);
    QVERIFY(dialog.ok_enabled());
    QCOMPARE(dialog.uuid().toStdString(), a.uuid);
}

// OK needs a name that is not empty and not taken; a taken one is named as
// the reason under the field.
void options_dlg_test::a_taken_scheme_name_says_why_ok_is_off() {
    CNewColorSchemeNameDlg dialog({"Tango", "Night"});
    auto* name = dialog.findChild<QLineEdit*>();
    QLabel* why = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == tr_id(ids::name_already_used)) why = label;
    QVERIFY(name && why);
    const struct {
        const char* typed;
        bool ok;
        bool explained;
    } cases[] = {{"", false, false}, {"Night", false, true}, {"Night 2", true, false}};
    for (const auto& [typed, ok, explained] : cases) {
        name->setText(QString::fromLatin1(typed));
        QCOMPARE(dialog.ok_enabled(), ok);
        QCOMPARE(why->isVisibleTo(&dialog), explained);
    }
}

QTEST_MAIN(options_dlg_test)
#include "options_dlg_test.moc"
