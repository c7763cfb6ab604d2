// The "TFTP" page of the Tiny Server settings: its checks in order with
// their messages, and an Apply that restarts the server before it keeps
// the settings, or keeps nothing when the server cannot start.

#include "server/tftpd.h"
#include "server/tiny_servers.h"
#include "server/ui/interface_combo_box.h"
#include "server/ui/log_level_combo_box.h"
#include "server/ui/server_property_sheet.h"
#include "server/ui/tftp_property_page.h"
#include "server_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using page_fixture = server_page_test::page_fixture<CTftpPropertyPage, tftpd_param, tftpd>;

} // namespace

class tftp_page_test : public QObject {
    Q_OBJECT
  private slots:
    void checks_fields_in_order_data() {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<QString>("retry");
        QTest::addColumn<QString>("message");
        QTest::newRow("interface") << "1.2.3"
                                   << "0"
                                   << "0"
                                   << "0"
                                   << "Invalid bind interface!";
        QTest::newRow("port 0") << "127.0.0.1"
                                << "0"
                                << "0"
                                << "0"
                                << "Invalid TFTP port!";
        QTest::newRow("port 65536") << "127.0.0.1"
                                    << "65536"
                                    << "3"
                                    << "6"
                                    << "Invalid TFTP port!";
        QTest::newRow("timeout 0") << "127.0.0.1"
                                   << "69"
                                   << "0"
                                   << "0"
                                   << "Invalid TFTP timeout!";
        QTest::newRow("timeout 61") << "127.0.0.1"
                                    << "69"
                                    << "61"
                                    << "6"
                                    << "Invalid TFTP timeout!";
        QTest::newRow("retry 0") << "127.0.0.1"
                                 << "69"
                                 << "60"
                                 << "0"
                                 << "Invalid max retry!";
        QTest::newRow("retry 21") << "127.0.0.1"
                                  << "69"
                                  << "1"
                                  << "21"
                                  << "Invalid max retry!";
    }
    void checks_fields_in_order() {
        QFETCH(QString, interface);
        QFETCH(QString, port);
        QFETCH(QString, timeout);
        QFETCH(QString, retry);
        QFETCH(QString, message);
        page_fixture f;
        f.page.enable().setChecked(true);
        f.page.interface().setEditText(interface);
        f.page.port().setText(port);
        f.page.timeout().setText(timeout);
        f.page.max_retry().setText(retry);
        QVERIFY(f.page.modified());
        QVERIFY(!f.page.apply_page());
        QCOMPARE(f.errors, QStringList{message});
        QVERIFY(f.page.modified());
        QVERIFY(!f.server.is_running());
        QCOMPARE(f.saves, 0);
        QCOMPARE(f.settings.enable, false);
    }

    void apply_restarts_the_server_and_keeps_the_settings() {
        page_fixture f;
        QTemporaryDir folder;
        net_socket probe;
        const std::uint16_t port = server_page_test::taken_port(probe, net_socket::datagram);
        probe.close();
        f.page.enable().setChecked(true);
        f.page.interface().set_value(INADDR_LOOPBACK);
        f.page.port().setText(QString::number(port));
        f.page.timeout().setText(QStringLiteral("10"));
        f.page.max_retry().setText(QStringLiteral("2"));
        f.page.write_enable().setChecked(true);
        QVERIFY(f.page.negotiate_options().isChecked());
        f.page.negotiate_options().setChecked(false);
        f.page.download_path().setEditText(folder.path());
        f.page.log_level().set_level(level_error);
        QVERIFY(f.page.apply_page());
        QVERIFY(f.errors.isEmpty());
        QVERIFY(f.server.is_running());
        QCOMPARE(f.server.port(), port);
        QVERIFY(!f.page.modified());
        QCOMPARE(f.saves, 1);
        QVERIFY(f.settings.enable);
        QCOMPARE(f.settings.interface, std::uint32_t{INADDR_LOOPBACK});
        QCOMPARE(f.settings.port, unsigned{port});
        QCOMPARE(f.settings.timeout, 10);
        QCOMPARE(f.settings.max_retry, 2);
        QVERIFY(f.settings.write_enable);
        QVERIFY(!f.settings.negotiate_options);
        QCOMPARE(f.settings.log_level, int{level_error});
        QCOMPARE(f.settings.download_folders.paths,
                 std::vector<std::string>{folder.path().toStdString()});
        QCOMPARE(f.settings.download_folders.index, 0);
        QCOMPARE(f.page.download_path().count(), 1);
        QCOMPARE(f.settings.upload_folders.index, -1);

        f.page.enable().setChecked(false);
        QVERIFY(f.page.apply_page());
        QVERIFY(!f.server.is_running());
        QVERIFY(!f.settings.enable);
        QCOMPARE(f.saves, 2);
    }

    void failed_start_keeps_nothing() {
        server_page_test::check_failed_start<page_fixture>(
            net_socket::datagram, QStringLiteral("Failed to start the TFTP server!"), 69u);
    }

    void selectors_map_their_entries() {
        CInterfaceComboBox interface;
        QCOMPARE(interface.itemText(0), QStringLiteral("0.0.0.0"));
        QVERIFY(interface.findText(QStringLiteral("127.0.0.1")) > 0);
        interface.setCurrentIndex(0);
        QCOMPARE(interface.value(), std::optional<std::uint32_t>{0});
        interface.set_value(0xC0A80001);
        QCOMPARE(interface.currentText(), QStringLiteral("192.168.0.1"));
        CLogLevelComboBox levels;
        QCOMPARE(levels.count(), 4);
        QCOMPARE(levels.itemText(3), QStringLiteral("Disabled"));
        levels.setCurrentIndex(1);
        QCOMPARE(levels.level(), int{level_information});
    }

    void sheet_shows_the_tftp_page() {
        QTemporaryDir folder;
        server_page_test::null_timer timer;
        param_store store(folder.path().toStdString(), timer);
        store.tftpd_settings().port = 6969;
        tiny_servers servers;
        CServerPropertySheet sheet(store, servers);
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Tiny Server"));
        QCOMPARE(sheet.tabs().tabText(sheet.tabs().indexOf(&sheet.tftp_page())),
                 QStringLiteral("TFTP"));
        QCOMPARE(sheet.tftp_page().port().text(), QStringLiteral("6969"));
    }
};

QTEST_MAIN(tftp_page_test)
#include "tftp_page_test.moc"
