#pragma once
// What the tests of the Tiny Server pages share: a page over a settings
// record and a server of the test's own, with its messages and save
// requests recorded instead of shown; a port another socket holds; and a
// save timer that never fires.

#include "app/param_store.h"
#include "server/net_socket.h"
#include "server/ui/interface_combo_box.h"
#include "server/ui/log_level_combo_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <arpa/inet.h>
#include <unistd.h>

namespace server_page_test {

// The server it starts logs nothing.
template <class Page, class Param, class Server> struct page_fixture {
    page_fixture() : page(settings, server, [this] { ++saves; }) {
        page.set_error_box([this](const QString& text) { errors << text; });
        settings.log_level = level_disabled;
        page.log_level().set_level(level_disabled);
    }
    ~page_fixture() { server.stop(); }

    Param settings;
    Server server;
    int saves = 0;
    QStringList errors;
    Page page;
};

// A port on 127.0.0.1 that `holder` keeps while it lives: bound for a
// datagram socket, listened on for a stream.
inline std::uint16_t taken_port(net_socket& holder, net_socket::kind_type kind) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    holder.bind_to(kind, address);
    if (kind == net_socket::stream) ::listen(holder.handle(), 1);
    return ntohs(holder.local->sin_port);
}

// Apply with the server's port held by another socket of `kind`: the page
// says `message` and keeps, saves and forgets nothing.
template <class Fixture>
void check_failed_start(net_socket::kind_type kind, const QString& message, unsigned kept_port) {
    Fixture f;
    net_socket holder;
    const std::uint16_t port = taken_port(holder, kind);
    f.page.enable().setChecked(true);
    f.page.interface().set_value(INADDR_LOOPBACK);
    f.page.port().setText(QString::number(port));
    QVERIFY(!f.page.apply_page());
    // The reason follows on a line of its own: the port, and who holds it (this test).
    QCOMPARE(f.errors.size(), 1);
    const QString& shown = f.errors.front();
    QVERIFY2(
        shown.startsWith(message + "\nPort " + QString::number(port) + " is already in use by "),
        qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("(pid %1)").arg(getpid())), qPrintable(shown));
    QVERIFY(!f.settings.enable);
    QCOMPARE(f.settings.port, kept_port);
    QCOMPARE(f.saves, 0);
    QVERIFY(f.page.modified());
}

class null_timer : public save_timer {
  public:
    void start(std::chrono::milliseconds, std::function<void()>) override {}
    void stop() override {}
    bool pending() const override { return false; }
};

} // namespace server_page_test
