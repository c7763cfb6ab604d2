// The "HTTP" page of the Tiny Server settings: its checks with their
// messages, and an Apply that restarts the server before it keeps the
// settings, or keeps nothing when the server cannot start.

#include "server/httpd.h"
#include "server/tiny_servers.h"
#include "server/ui/http_property_page.h"
#include "server/ui/interface_combo_box.h"
#include "server/ui/log_level_combo_box.h"
#include "server/ui/server_property_sheet.h"
#include "server_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using page_fixture = server_page_test::page_fixture<CHttpPropertyPage, httpd_param, httpd>;

} // namespace

class http_page_test : public QObject {
    Q_OBJECT
  private slots:
    void checks_fields_in_order_data() {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::newRow("interface") << "1.2.3"
                                   << "0"
                                   << "Invalid bind interface!";
        QTest::newRow("port 0") << "127.0.0.1"
                                << "0"
                                << "Invalid HTTP port!";
        QTest::newRow("port 65536") << "127.0.0.1"
                                    << "65536"
                                    << "Invalid HTTP port!";
        QTest::newRow("port text") << "127.0.0.1"
                                   << "http"
                                   << "Invalid HTTP port!";
    }
    void checks_fields_in_order() {
        QFETCH(QString, interface);
        QFETCH(QString, port);
        QFETCH(QString, message);
        page_fixture f;
        f.page.enable().setChecked(true);
        f.page.interface().setEditText(interface);
        f.page.port().setText(port);
        QVERIFY(f.page.modified());
        QVERIFY(!f.page.apply_page());
        QCOMPARE(f.errors, QStringList{message});
        QVERIFY(!f.server.is_running());
        QCOMPARE(f.saves, 0);
        QCOMPARE(f.settings.enable, false);
    }

    void apply_restarts_the_server_and_keeps_the_settings() {
        page_fixture f;
        QTemporaryDir folder;
        net_socket probe;
        const std::uint16_t port = server_page_test::taken_port(probe, net_socket::stream);
        probe.close();
        f.page.enable().setChecked(true);
        f.page.interface().set_value(INADDR_LOOPBACK);
        f.page.port().setText(QString::number(port));
        f.page.home().setEditText(folder.path());
        f.page.title().setText(QStringLiteral("Files"));
        f.page.log_level().set_level(level_error);
        QVERIFY(f.page.apply_page());
        QVERIFY(f.errors.isEmpty());
        QVERIFY(f.server.is_running());
        QCOMPARE(f.server.port(), port);
        QVERIFY(!f.page.modified());
        QCOMPARE(f.saves, 1);
        QVERIFY(f.settings.enable);
        QCOMPARE(f.settings.port, unsigned{port});
        QCOMPARE(f.settings.title, std::string("Files"));
        QCOMPARE(f.settings.log_level, int{level_error});
        QCOMPARE(f.settings.home_paths.paths,
                 std::vector<std::string>{folder.path().toStdString()});
        QCOMPARE(f.settings.home_paths.index, 0);

        f.page.home().setEditText(QStringLiteral("ftp://127.0.0.1/pub"));
        f.page.enable().setChecked(false);
        QVERIFY(f.page.apply_page());
        QVERIFY(!f.server.is_running());
        QCOMPARE(f.settings.home_paths.paths.size(), std::size_t{2});
        QCOMPARE(f.settings.home_paths.index, 1);
        QCOMPARE(f.saves, 2);
    }

    void failed_start_keeps_nothing() {
        server_page_test::check_failed_start<page_fixture>(
            net_socket::stream, QStringLiteral("Failed to start the HTTP server!"), 80u);
    }

    void sheet_shows_the_http_page_last() {
        QTemporaryDir folder;
        server_page_test::null_timer timer;
        param_store store(folder.path().toStdString(), timer);
        store.httpd_settings().port = 8080;
        tiny_servers servers;
        CServerPropertySheet sheet(store, servers);
        const int index = sheet.tabs().indexOf(&sheet.http_page());
        QCOMPARE(sheet.tabs().tabText(index), QStringLiteral("HTTP"));
        QCOMPARE(index, sheet.tabs().count() - 1);
        QCOMPARE(sheet.http_page().port().text(), QStringLiteral("8080"));
    }
};

QTEST_MAIN(http_page_test)
#include "http_page_test.moc"
