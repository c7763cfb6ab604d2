// The Host View: the new-host wizard's pages and rules, building groups and
// hosts in the tree, removing and relabelling them, connecting a whole
// group, and what reaches the saved document.

#include "app/ui/hosts/host_property_sheet.h"
#include "app/ui/hosts/host_tree_item.h"
#include "app/ui/hosts/host_view.h"
#include "app/ui/hosts/protocol_combo_box.h"
#include "base/ui/string_table.h"
#include "options_fixture.h"
#include "session/ui/com_port_combo_box.h"
#include "session/ui/private_key_field.h"
#include "session/ui/tunnel_list.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int connect_id = CHostView::ID_HOST_CONNECT;
constexpr int new_host_id = CHostView::ID_HOST_NEW;
constexpr int new_group_id = CHostView::ID_HOST_NEW_GROUP;
constexpr int remove_id = CHostView::ID_HOST_REMOVE;
constexpr int options_id = CHostView::ID_HOST_OPTIONS;

QTreeWidgetItem* child_named(QTreeWidgetItem* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == name) return parent->child(i);
    return nullptr;
}

// The catalogue All Hosts { Lab { Bench { a, Rack { b } }, c }, Empty {}, d }.
host_group sample_catalogue() {
    return group(
        std::string(all_hosts),
        {{group("Lab", {{group("Bench", {{echo_host("a")}, {group("Rack", {{echo_host("b")}})}})},
                        {echo_host("c")}})},
         {group("Empty", {})},
         {echo_host("d")}});
}

struct view_fixture : store_fixture {
    view_fixture() {
        store.host_manager().root() = sample_catalogue();
        view = std::make_unique<CHostView>(store, opener);
        view->set_dialogs(
            [this](const QString& text, const QString& caption) {
                questions << text + '|' + caption;
                return answer;
            },
            [](host_record host) -> std::optional<host_record> {
                host.name = "router";
                return host;
            },
            [](const host_record&) { return std::nullopt; });
        view->show();
    }
    QTreeWidgetItem* item(std::initializer_list<const char*> path) {
        QTreeWidgetItem* at = view->root();
        for (const char* name : path)
            at = at ? child_named(at, QString::fromLatin1(name)) : nullptr;
        return at;
    }
    void run(int id, QTreeWidgetItem* on) {
        view->setCurrentItem(on);
        QVERIFY(view->command(id).isEnabled());
        view->command(id).trigger();
    }

    opener_recorder opener;
    std::unique_ptr<CHostView> view;
    QStringList questions;
    bool answer = true;
};

} // namespace

class host_view_test : public QObject {
    Q_OBJECT
  private slots:
    void wizard_pages_follow_the_protocol_data();
    void wizard_pages_follow_the_protocol();
    void wizard_finish_needs_a_name();
    void commands_follow_the_selection();
    void new_hosts_and_groups_go_into_the_selection();
    void removing_a_group_asks_once();
    void labels_name_groups_and_hosts();
    void the_root_reads_in_the_user_language();
    void connect_opens_every_host_below_depth_first();
    void catalogue_writes_outlive_the_next_tick();
    void ssh_config_imports_into_its_own_group_once();
};

void host_view_test::wizard_pages_follow_the_protocol_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::newRow("SSH2") << int(kind_ssh2) << int(CHostPropertySheet::ssh2_page);
    QTest::newRow("Telnet") << int(kind_telnet) << int(CHostPropertySheet::telnet_page);
    QTest::newRow("Serial") << int(kind_serial) << int(CHostPropertySheet::serial_page);
}

// Next leads from the protocol to its page (for SSH2 then to its tunnels)
// and on to the name; Back retraces the same way. A parameter page lets
// Next on only with its fields.
void host_view_test::wizard_pages_follow_the_protocol() {
    QFETCH(int, kind);
    QFETCH(int, page);
    CHostPropertySheet sheet(make_host_record());
    sheet.show();
    QCOMPARE(sheet.currentId(), int(CHostPropertySheet::protocol_page));
    auto& first =
        static_cast<CProtocolPropertyPage&>(*sheet.page(CHostPropertySheet::protocol_page));
    first.protocol().select_kind(kind);
    QVERIFY(sheet.button(QWizard::NextButton)->isEnabled());
    sheet.next();
    QCOMPARE(sheet.currentId(), page);

    QWizardPage& parameters = *sheet.currentPage();
    if (kind == kind_serial) {
        auto& serial = static_cast<CSerialPropertyPage&>(parameters);
        QVERIFY(parameters.isComplete()); // COM1 at 115200
        serial.com_port().setEditText(QString());
        QVERIFY(!parameters.isComplete());
        serial.com_port().setEditText(QStringLiteral("COM3"));
        QCOMPARE(int(sheet.host().connection.serial.com_port), 3);
    } else {
        QLineEdit& hostname = kind == kind_ssh2
                                  ? static_cast<CSsh2PropertyPage&>(parameters).hostname()
                                  : static_cast<CTelnetPropertyPage&>(parameters).hostname();
        QVERIFY(!parameters.isComplete());
        QTest::keyClicks(&hostname, "bench");
        QVERIFY(parameters.isComplete());
        QLineEdit& port = kind == kind_ssh2 ? static_cast<CSsh2PropertyPage&>(parameters).port()
                                            : static_cast<CTelnetPropertyPage&>(parameters).port();
        port.clear();
        QVERIFY(!parameters.isComplete());
        QTest::keyClicks(&port, "2323");
        const protocol_param& block = sheet.host().connection;
        QCOMPARE(kind == kind_ssh2 ? block.ssh2.hostname : block.telnet.hostname,
                 std::string("bench"));
        QCOMPARE(int(kind == kind_ssh2 ? block.ssh2.port : block.telnet.port), 2323);
        if (kind == kind_ssh2) {
            QTest::keyClicks(&static_cast<CSsh2PropertyPage&>(parameters).private_key().edit(),
                             "~/.ssh/id_bench");
            QCOMPARE(block.ssh2.private_key, std::string("~/.ssh/id_bench"));
            QTest::keyClicks(&static_cast<CSsh2PropertyPage&>(parameters).jump_host(),
                             " ops@gw:2200 ");
            QCOMPARE(block.ssh2.jump_host, std::string("ops@gw:2200"));
        }
    }
    QVERIFY(sheet.button(QWizard::NextButton)->isEnabled());
    sheet.next();
    if (kind == kind_ssh2) {
        QCOMPARE(sheet.currentId(), int(CHostPropertySheet::tunnels_page));
        CTunnelList& tunnels = static_cast<CTunnelsPropertyPage&>(*sheet.currentPage()).tunnels();
        const forward_rule rule{forward_kind::dynamic, "", 1080, "", 0};
        tunnels.set_editor([&](const forward_rule&) { return std::optional(rule); });
        tunnels.add_button().click();
        QVERIFY(sheet.host().connection.ssh2.forwards == std::vector{rule});
        sheet.next();
    }
    QCOMPARE(sheet.currentId(), int(CHostPropertySheet::hostname_page));
    sheet.back();
    if (kind == kind_ssh2) sheet.back();
    QCOMPARE(sheet.currentId(), page);
    sheet.back();
    QCOMPARE(sheet.currentId(), int(CHostPropertySheet::protocol_page));
}

// The name starts as the connection's title; Finish waits for one and stores it.
void host_view_test::wizard_finish_needs_a_name() {
    CHostPropertySheet sheet(make_host_record());
    sheet.show();
    sheet.next();
    QTest::keyClicks(&static_cast<CSsh2PropertyPage*>(sheet.currentPage())->hostname(), "box");
    sheet.next(); // past the tunnels
    sheet.next();
    auto& naming = static_cast<CHostnamePropertyPage&>(*sheet.currentPage());
    QCOMPARE(naming.name().text().toStdString(), sheet.host().connection.title());
    naming.name().clear();
    QVERIFY(!sheet.button(QWizard::FinishButton)->isEnabled());
    QTest::keyClicks(&naming.name(), "Box");
    sheet.button(QWizard::FinishButton)->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(sheet.host().name, std::string("Box"));
    QCOMPARE(sheet.host().connection.ssh2.hostname, std::string("box"));
}

void host_view_test::commands_follow_the_selection() {
    view_fixture f;
    auto enabled = [&f](QTreeWidgetItem* item) {
        f.view->setCurrentItem(item);
        QString on;
        for (int id : {connect_id, new_host_id, new_group_id, remove_id, options_id})
            on += f.view->command(id).isEnabled() ? '1' : '0';
        return on;
    };
    QVERIFY(f.view->root()->font(0).bold());
    QVERIFY(f.view->root()->isExpanded());
    QCOMPARE(f.view->currentItem(), f.view->root());
    QCOMPARE(enabled(f.view->root()), QStringLiteral("11100"));
    QCOMPARE(enabled(f.item({"Empty"})), QStringLiteral("01110"));
    QCOMPARE(enabled(f.item({"d"})), QStringLiteral("10011"));
}

// A new host lands in the selected group, a quick-connect host in the group
// holding the selection; the next tick hands both to the saved document.
void host_view_test::new_hosts_and_groups_go_into_the_selection() {
    view_fixture f;
    f.run(new_host_id, f.item({"Empty"}));
    QVERIFY(f.item({"Empty", "router"}));
    QVERIFY(f.item({"Empty"})->isExpanded());
    f.run(new_group_id, f.item({"Empty"}));
    QVERIFY(f.item({"Empty", "New Host Group"}));

    host_record quick = echo_host("quick");
    f.view->setCurrentItem(f.item({"Lab", "Bench", "a"}));
    f.view->add_host(quick);
    QVERIFY(f.item({"Lab", "Bench", "quick"}));
    QVERIFY(f.view->changed());
    QVERIFY(!f.timer.pending());

    f.view->sync();
    QVERIFY(!f.view->changed());
    QVERIFY(f.timer.pending());
    const QByteArray saved = f.saved();
    QVERIFY(saved.contains("<HostGroup Name=\"Empty\">"));
    QVERIFY(saved.contains("<HostGroup Name=\"New Host Group\""));
    QVERIFY(saved.contains("Name=\"router\""));
    QVERIFY(saved.contains(QByteArray("Uuid=\"") + quick.uuid.c_str()));
    QVERIFY(f.store.host_manager().find_host(quick.uuid));
}

void host_view_test::removing_a_group_asks_once() {
    view_fixture f;
    f.answer = false;
    f.run(remove_id, f.item({"Lab"}));
    QVERIFY(f.item({"Lab"}));
    QVERIFY(!f.view->changed());

    f.answer = true;
    f.questions.clear();
    f.run(remove_id, f.item({"Lab"}));
    QCOMPARE(f.questions,
             QStringList{tr_id(ids::confirm_remove_hosts) + '|' + tr_id(ids::caption_confirm)});
    QVERIFY(!f.item({"Lab"}));
    f.view->sync();
    QCOMPARE(flatten(f.store.host_manager().root()).size(), size_t(1));
    const QByteArray saved = f.saved();
    QVERIFY(!saved.contains("Lab"));
    QVERIFY(!saved.contains("Name=\"a\""));
    QVERIFY(saved.contains("Name=\"d\""));
}

// The root is labelled in the language of the moment, switched live, while
// the catalogue keeps the name its document knows.
void host_view_test::the_root_reads_in_the_user_language() {
    view_fixture f;
    ui_translator chinese;
    QVERIFY(chinese.install(1));
    QCoreApplication::processEvents();
    QCOMPARE(f.view->root()->text(0), QStringLiteral("所有主机"));
    f.view->root()->setText(0, QStringLiteral("Everything"));
    QCOMPARE(f.view->root()->text(0), QStringLiteral("所有主机"));
    f.item({"d"})->setText(0, QStringLiteral("网关"));
    f.view->sync();
    QVERIFY(f.saved().contains("<HostGroup Name=\"All Hosts\">"));
}

// The root keeps its name and no label may be empty; a host's label is its name.
void host_view_test::labels_name_groups_and_hosts() {
    view_fixture f;
    f.view->root()->setText(0, QStringLiteral("Everything"));
    QCOMPARE(f.view->root()->text(0), QStringLiteral("All Hosts"));
    QVERIFY(!(f.view->root()->flags() & Qt::ItemIsEditable));
    f.item({"d"})->setText(0, QString());
    QCOMPARE(f.item({"d"})->text(0), QStringLiteral("d"));
    QVERIFY(!f.view->changed());

    f.item({"d"})->setText(0, QStringLiteral("gateway"));
    f.item({"Lab"})->setText(0, QStringLiteral("Workshop"));
    QCOMPARE(as_host_item(f.item({"gateway"}))->host()->name, std::string("gateway"));
    QVERIFY(f.view->changed());
    f.view->sync();
    const QByteArray saved = f.saved();
    QVERIFY(saved.contains("<HostGroup Name=\"All Hosts\">"));
    QVERIFY(saved.contains("<HostGroup Name=\"Workshop\">"));
    QVERIFY(saved.contains("Name=\"gateway\""));

    // An edit made just before the program ends is not lost.
    f.item({"Workshop"})->setText(0, QStringLiteral("Attic"));
    f.view.reset();
    QVERIFY(f.saved().contains("<HostGroup Name=\"Attic\">"));
}

void host_view_test::connect_opens_every_host_below_depth_first() {
    view_fixture f;
    f.run(connect_id, f.item({"Lab"}));
    QCOMPARE(f.opener.opened, (std::vector<std::string>{"a", "b", "c"}));
    f.opener.opened.clear();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    const QPoint on_d = f.view->visualItemRect(f.item({"d"})).center();
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, on_d);
    QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, on_d);
    QCOMPARE(f.opener.opened, std::vector<std::string>{"d"});
}

// A login saved into the catalogue while the tree has edits of its own:
// the tree hands its edits over first and shows the login afterwards, so
// the next tick keeps both.
void host_view_test::catalogue_writes_outlive_the_next_tick() {
    view_fixture f;
    f.item({"Lab"})->setExpanded(false);
    f.item({"Empty"})->setExpanded(true);
    f.item({"d"})->setText(0, QStringLiteral("gateway"));
    const std::string uuid = as_host_item(f.item({"Lab", "c"}))->host()->uuid;

    f.view->sync();
    QVERIFY(f.store.host_manager().update_host_login(uuid, std::string("root"), std::nullopt));
    f.view->reload();
    QCOMPARE(as_host_item(f.item({"Lab", "c"}))->host()->connection.ssh2.username,
             std::string("root"));
    QVERIFY(!f.item({"Lab"})->isExpanded());
    QVERIFY(f.item({"Empty"})->isExpanded());

    f.item({"gateway"})->setText(0, QStringLiteral("router"));
    f.view->sync();
    QCOMPARE(f.store.host_manager().find_host(uuid)->connection.ssh2.username, std::string("root"));
    QVERIFY(f.item({"router"}));
}

// The menu's import fills a group named after the file; importing again
// updates the same hosts and keeps the tree's own edits.
void host_view_test::ssh_config_imports_into_its_own_group_once() {
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    QDir(home.path()).mkpath(".ssh");
    const auto write_config = [&](const char* text) {
        QFile config(home.path() + "/.ssh/config");
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(text);
    };
    write_config("Host web db\n  HostName %h.example\nHost *\n  User ops\n");
    view_fixture f;
    f.item({"d"})->setText(0, QStringLiteral("gateway"));
    f.view->import_ssh_config();
    QVERIFY(f.item({"gateway"}));
    const host_record* web = as_host_item(f.item({"~/.ssh/config", "web"}))->host();
    QCOMPARE(web->connection.ssh2.hostname, std::string("web.example"));
    QCOMPARE(web->connection.ssh2.username, std::string("ops"));
    QVERIFY(f.item({"~/.ssh/config", "db"}));

    write_config("Host web\n  Port 2222\n");
    f.view->import_ssh_config();
    QCOMPARE(f.item({"~/.ssh/config"})->childCount(), 2);
    QCOMPARE(int(as_host_item(f.item({"~/.ssh/config", "web"}))->host()->connection.ssh2.port),
             2222);
    qputenv("HOME", old_home);
}

QTEST_MAIN(host_view_test)
#include "host_view_test.moc"
