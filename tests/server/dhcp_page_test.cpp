// The "DHCP" page and the pool dialog: the dialog's checks in order with
// their messages, the pool and lease lists, and an Apply that restarts the
// server before it keeps the settings, or keeps nothing when it cannot start.

#include "server/dhcpd.h"
#include "server/tiny_servers.h"
#include "server/ui/dhcp_pool_dialog.h"
#include "server/ui/dhcp_property_page.h"
#include "server/ui/interface_combo_box.h"
#include "server/ui/server_property_sheet.h"
#include "server_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <arpa/inet.h>
#include <deque>

namespace {

constexpr std::uint32_t first = 0xC6120064;
constexpr std::uint32_t fixed = 0xC61200C8;
constexpr dhcp::mac_address bound_mac{2, 0, 0, 0, 0, 0x5a};

dhcp_pool range() {
    dhcp_pool pool;
    pool.start_ip = first;
    pool.ip_num = 10;
    return pool;
}

dhcp_pool binding() {
    dhcp_pool pool;
    pool.dynamic = false;
    pool.static_ip = fixed;
    pool.mac = bound_mac;
    pool.lease_time = 600;
    return pool;
}

// The page with its pool edits scripted instead of shown.
struct page_fixture : server_page_test::page_fixture<CDhcpPropertyPage, dhcpd_param, dhcpd> {
    page_fixture() {
        page.set_pool_editor([this](const dhcp_pool& pool) -> std::optional<dhcp_pool> {
            edited << pool;
            if (answers.empty()) return std::nullopt;
            const std::optional<dhcp_pool> answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    QStringList row(const QTreeWidget& list, int index) const {
        QStringList texts;
        const QTreeWidgetItem* item = list.topLevelItem(index);
        for (int column = 0; item && column < list.columnCount(); ++column)
            texts << item->text(column);
        return texts;
    }

    QList<dhcp_pool> edited;
    std::deque<std::optional<dhcp_pool>> answers;
};

} // namespace

class dhcp_page_test : public QObject {
    Q_OBJECT
  private slots:
    void pool_dialog_checks_fields_in_order_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("count_or_mac");
        QTest::addColumn<QString>("lease");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("router");
        QTest::addColumn<QString>("message");
        QTest::newRow("address") << 0 << "198.18.0"
                                 << "x"
                                 << "0"
                                 << "x"
                                 << "x"
                                 << "Invalid start address!";
        QTest::newRow("broadcast address") << 0 << "255.255.255.255"
                                           << "1"
                                           << "1"
                                           << ""
                                           << ""
                                           << "Invalid start address!";
        QTest::newRow("count 0") << 0 << "198.18.0.1"
                                 << "0"
                                 << "0"
                                 << "x"
                                 << "x"
                                 << "Invalid address number!";
        QTest::newRow("count text") << 0 << "198.18.0.1"
                                    << "many"
                                    << "1"
                                    << ""
                                    << ""
                                    << "Invalid address number!";
        QTest::newRow("mac") << 1 << "198.18.0.1"
                             << "02:00:00:00:00"
                             << "0"
                             << "x"
                             << "x"
                             << "Invalid static MAC address!";
        QTest::newRow("lease 0") << 0 << "198.18.0.1"
                                 << "5"
                                 << "0"
                                 << "x"
                                 << "x"
                                 << "Invalid lease time!";
        QTest::newRow("subnet") << 1 << "198.18.0.1"
                                << "02:00:00:00:00:01"
                                << "1"
                                << "x"
                                << "x"
                                << "Invalid subnet mask!";
        QTest::newRow("all-ones subnet") << 0 << "198.18.0.1"
                                         << "5"
                                         << "1"
                                         << "255.255.255.255"
                                         << ""
                                         << "Invalid subnet mask!";
        QTest::newRow("router") << 0 << "198.18.0.1"
                                << "5"
                                << "1"
                                << ""
                                << "198.18.0.256"
                                << "Invalid default router!";
    }
    void pool_dialog_checks_fields_in_order() {
        QFETCH(int, type);
        QFETCH(QString, address);
        QFETCH(QString, count_or_mac);
        QFETCH(QString, lease);
        QFETCH(QString, subnet);
        QFETCH(QString, router);
        QFETCH(QString, message);
        CDhcpPoolDlg dialog(dhcp_pool{});
        QStringList errors;
        dialog.set_error_box([&](const QString& text) { errors << text; });
        dialog.type().setCurrentIndex(type);
        dialog.address().setText(address);
        dialog.count_or_mac().setText(count_or_mac);
        dialog.lease_minutes().setText(lease);
        dialog.subnet().setText(subnet);
        dialog.router().setText(router);
        dialog.accept();
        QCOMPARE(errors, QStringList{message});
        QCOMPARE(dialog.result(), int{QDialog::Rejected});
        QCOMPARE(dialog.pool(), dhcp_pool{});
    }

    void pool_dialog_edits_both_kinds() {
        CDhcpPoolDlg dialog(range());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("DHCP Pool"));
        QCOMPARE(dialog.address().text(), QStringLiteral("198.18.0.100"));
        QCOMPARE(dialog.count_or_mac().text(), QStringLiteral("10"));
        QCOMPARE(dialog.lease_minutes().text(), QStringLiteral("2880"));
        QCOMPARE(dialog.address_label().text(), QStringLiteral("Start Address"));
        dialog.type().setCurrentIndex(1);
        QCOMPARE(dialog.address_label().text(), QStringLiteral("Static IP"));
        QCOMPARE(dialog.count_or_mac_label().text(), QStringLiteral("Static MAC"));
        dialog.count_or_mac().setText(QStringLiteral("2:0:0:0:0:5a"));
        dialog.address().setText(QStringLiteral("198.18.0.200"));
        dialog.lease_minutes().setText(QStringLiteral("10"));
        dialog.boot_file().setText(QStringLiteral("pxe.bin"));
        dialog.subnet().setText(QStringLiteral("255.255.255.0"));
        dialog.accept();
        QCOMPARE(dialog.result(), int{QDialog::Accepted});
        dhcp_pool expected = binding();
        expected.start_ip = first;
        expected.ip_num = 10;
        expected.boot_file = "pxe.bin";
        expected.subnet = 0xFFFFFF00;
        QCOMPARE(dialog.pool(), expected);
    }

    void pool_dialog_takes_a_tftp_server() {
        dhcp_pool pool = range();
        pool.boot_file = "u-boot.bin";
        CDhcpPoolDlg dialog(pool);
        QStringList errors;
        dialog.set_error_box([&](const QString& text) { errors << text; });
        QCOMPARE(dialog.tftp_server().text(), QString());
        QCOMPARE(dialog.tftp_server().placeholderText(), QStringLiteral("this machine"));
        dialog.tftp_server().setText(QStringLiteral("tftp.example"));
        dialog.accept();
        QCOMPARE(errors, QStringList{QStringLiteral("Invalid TFTP server address!")});
        dialog.tftp_server().setText(QStringLiteral(" 198.18.0.2 "));
        dialog.accept();
        QCOMPARE(dialog.result(), int{QDialog::Accepted});
        QCOMPARE(dialog.pool().tftp_server, 0xC6120002u);
        CDhcpPoolDlg again(dialog.pool());
        QCOMPARE(again.tftp_server().text(), QStringLiteral("198.18.0.2"));
    }

    void pool_list_notes_a_boot_file_without_tftp_server() {
        page_fixture f;
        bool tftp_running = false;
        dhcp_pool served_here = range();
        served_here.boot_file = "u-boot.bin";
        dhcp_pool served_elsewhere = served_here;
        served_elsewhere.tftp_server = 0xC6120002;
        f.answers = {served_here, served_elsewhere, range()};
        f.page.new_pool();
        f.page.new_pool();
        f.page.new_pool();
        f.page.set_tftp_running([&] { return tftp_running; });
        const QString note = QStringLiteral("Boot file set, but the TFTP server is off");
        QCOMPARE(f.row(f.page.pool_list(), 0).last(), note);
        QCOMPARE(f.row(f.page.pool_list(), 1).last(), QString());
        QCOMPARE(f.row(f.page.pool_list(), 2).last(), QString());
        tftp_running = true;
        f.page.refresh_notes();
        QCOMPARE(f.row(f.page.pool_list(), 0).last(), QString());
    }

    void pool_list_follows_new_edit_and_remove() {
        page_fixture f;
        f.answers = {range(), binding()};
        f.page.new_pool();
        f.page.new_pool();
        QCOMPARE(f.edited.first(), dhcp_pool{});
        const QTreeWidget& pools = f.page.pool_list();
        QVERIFY(pools.columnWidth(1) > pools.fontMetrics().horizontalAdvance(
                                           QStringLiteral("Start IP 198.18.0.100 size 10")));
        QCOMPARE(f.row(f.page.pool_list(), 0),
                 (QStringList{"dynamic", "Start IP 198.18.0.100 size 10", "2880", ""}));
        QCOMPARE(
            f.row(f.page.pool_list(), 1),
            (QStringList{"static", "Static IP 198.18.0.200 for MAC 02:00:00:00:00:5A", "10", ""}));
        QVERIFY(f.page.modified());

        f.page.pool_list().setCurrentItem(f.page.pool_list().topLevelItem(0));
        dhcp_pool wider = range();
        wider.ip_num = 20;
        f.answers = {wider, std::nullopt};
        f.page.edit_pool();
        QCOMPARE(f.edited.last(), range());
        f.page.edit_pool(); // cancelled: changes nothing
        QCOMPARE(f.page.pools(), (std::vector<dhcp_pool>{wider, binding()}));
        f.page.remove_pool();
        QCOMPARE(f.page.pools(), std::vector<dhcp_pool>{binding()});
        QCOMPARE(f.page.pool_list().topLevelItemCount(), 1);
        QVERIFY(f.settings.pools.empty()); // nothing is kept before Apply
    }

    void lease_list_shows_and_removes_leases() {
        page_fixture f;
        dhcpd_param served;
        served.pools = {range(), binding()};
        f.server.configure(served);
        std::vector<std::uint8_t> discover(300, 0);
        discover[0] = 1;
        discover[2] = 6;
        discover[28] = 2;
        discover[33] = 0x0c;
        const std::uint8_t options[] = {99, 130, 83, 99, 53, 1, 1, 255};
        std::copy(std::begin(options), std::end(options), discover.begin() + 236);
        const std::vector<dhcp::own_address> own{{0xC6120001, 0xFFFFFF00}};
        QVERIFY(f.server.answer(discover, own, 1700000000));
        f.page.refresh_leases();
        QTreeWidget& leases = f.page.lease_list();
        QCOMPARE(leases.topLevelItemCount(), 2);
        QCOMPARE(f.row(leases, 0), (QStringList{"198.18.0.100", "02:00:00:00:00:0C", "", ""}));
        QCOMPARE(f.row(leases, 1), (QStringList{"198.18.0.200", "02:00:00:00:00:5A", "", ""}));

        leases.setCurrentItem(leases.topLevelItem(1));
        f.page.refresh_leases();
        QCOMPARE(leases.currentItem()->text(0), QStringLiteral("198.18.0.200"));
        f.page.remove_lease();
        QCOMPARE(f.errors, QStringList{QStringLiteral("A static lease can't be removed!")});
        leases.setCurrentItem(leases.topLevelItem(0));
        f.page.remove_lease();
        QCOMPARE(leases.topLevelItemCount(), 1);
        QCOMPARE(f.server.lease_snapshot().size(), std::size_t{1});
    }

    void apply_checks_the_interface_and_keeps_the_settings() {
        page_fixture f;
        f.answers = {range()};
        f.page.new_pool();
        f.page.interface().setEditText(QStringLiteral("1.2.3"));
        QVERIFY(!f.page.apply_page());
        QCOMPARE(f.errors, QStringList{QStringLiteral("Invalid bind interface!")});
        QCOMPARE(f.saves, 0);

        f.page.interface().set_value(INADDR_LOOPBACK);
        QVERIFY(f.page.apply_page());
        QVERIFY(!f.server.is_running());
        QVERIFY(!f.page.modified());
        QCOMPARE(f.saves, 1);
        QCOMPARE(f.settings.interface, std::uint32_t{INADDR_LOOPBACK});
        QCOMPARE(f.settings.pools, std::vector<dhcp_pool>{range()});
    }

    void failed_start_keeps_nothing() {
        // The server cannot have port 67 while another socket holds it on
        // every interface (nor at all without the rights for it).
        net_socket holder;
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_port = htons(dhcpd::server_port);
        holder.bind_to(net_socket::datagram, any);
        page_fixture f;
        f.page.enable().setChecked(true);
        f.page.interface().set_value(INADDR_LOOPBACK);
        QVERIFY(!f.page.apply_page());
        // Followed by why, on a line of its own: the port is taken (or, for
        // a user without the rights, what the helper needs).
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors.front().startsWith(
                     QStringLiteral("Failed to start the DHCP server!\nPort 67 ")),
                 qPrintable(f.errors.front()));
        QVERIFY(!f.server.is_running());
        QVERIFY(!f.settings.enable);
        QCOMPARE(f.settings.interface, 0u);
        QCOMPARE(f.saves, 0);
        QVERIFY(f.page.modified());
    }

    void sheet_shows_the_dhcp_page_first() {
        QTemporaryDir folder;
        server_page_test::null_timer timer;
        param_store store(folder.path().toStdString(), timer);
        store.dhcpd_settings().pools = {binding()};
        tiny_servers servers;
        CServerPropertySheet sheet(store, servers);
        QCOMPARE(sheet.tabs().indexOf(&sheet.dhcp_page()), 0);
        QCOMPARE(sheet.tabs().tabText(0), QStringLiteral("DHCP"));
        QCOMPARE(sheet.dhcp_page().pools(), std::vector<dhcp_pool>{binding()});
    }
};

QTEST_MAIN(dhcp_page_test)
#include "dhcp_page_test.moc"
