// Makes the pictures of docs/ from the program's own windows: the main
// window replaying the demo capture beside the Host View and the button
// bar, the button bar alone, the new-host wizard, Global Options, the Tiny
// Server sheet and an SFTP explorer tab, in the look given. The scene (hosts,
// buttons) is tests/fixtures/screenshot_scene.conf; the explorer shows a
// listing of its own, as no server is reached. scripts/make-screenshots runs
// it under Xvfb.
//
// With xterm-compare it shows each recorded capture in a terminal view of
// the default appearance and in xterm, and saves the two side by side
// (scripts/compare-with-xterm runs it).
//
// usage: docs_screenshots FOLDER light|dark [SHOT...]
//        docs_screenshots xterm-compare CAPTURE PICTURE [CAPTURE PICTURE]...

#include "app/new_host_record.h"
#include "app/ui/hosts/host_property_sheet.h"
#include "app/ui/options/options_dlg.h"
#include "beside_xterm.h"
#include "explorer/ui/explorer_view.h"
#include "server/tiny_servers.h"
#include "server/ui/server_property_sheet.h"
#include "support/terminal_frame.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>

namespace {

sftp_entry entry(const char* name, const char* permissions, std::uint64_t size,
                 std::uint32_t time) {
    sftp_entry made;
    made.name = name;
    made.permissions = permissions;
    made.owner = "dev";
    made.group = "dev";
    made.size = size;
    made.modify_time = time;
    return made;
}

sftp_listing sample_listing() {
    sftp_listing listing;
    listing.path = "/home/dev/firmware";
    listing.entries = {
        entry("..", "drwxr-xr-x", 4096, 1765000000),
        entry("build", "drwxr-xr-x", 4096, 1765400000),
        entry("logs", "drwxr-x---", 4096, 1765300000),
        entry("board.bin", "-rw-r--r--", 262144, 1765410000),
        entry("flash.sh", "-rwxr-xr-x", 1532, 1765200000),
        entry("README.md", "-rw-r--r--", 4210, 1765100000),
    };
    return listing;
}

// Shown, laid out and painted before it is grabbed.
QPixmap picture_of(QWidget& window) {
    window.show();
    QTest::qWaitForWindowExposed(&window);
    QTest::qWait(200);
    return window.grab();
}

bool save(const QImage& picture, const QString& path) {
    const bool saved = !picture.isNull() && picture.save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// Each capture beside xterm.
int compare_with_xterm(const QStringList& pairs) {
    test_support::terminal_frame f;
    const host_record host = new_host_record(f.store);
    int failed = 0;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        if (!save(beside_xterm(host, f.logger, pairs[i]), pairs[i + 1])) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    const QStringList arguments = QApplication::arguments();
    const bool xterm = arguments.size() > 1 && arguments[1] == QStringLiteral("xterm-compare");
    if (arguments.size() < 3 || (xterm && arguments.size() % 2 != 0)) {
        std::fprintf(stderr, "usage: docs_screenshots FOLDER light|dark [SHOT...]\n"
                             "       docs_screenshots xterm-compare CAPTURE PICTURE "
                             "[CAPTURE PICTURE]...\n");
        return 2;
    }
    if (xterm) return compare_with_xterm(arguments.mid(2));
    const QDir folder(arguments[1]);
    const QString look = arguments[2];
    const QStringList wanted = arguments.mid(3);

    test_support::terminal_frame f;
    QFile::copy(QStringLiteral(VANTREL_FIXTURES "/screenshot_scene.conf"),
                f.dir.filePath(QStringLiteral("Vantrel.conf")));
    f.store.load();
    f.templates.add(view_explorer, [](const host_record& host) { return new CExplorerView(host); });
    f.start({1280, 760});
    f.trigger(look == QStringLiteral("dark") ? ID_VIEW_APPLOOK_DARK : ID_VIEW_APPLOOK_LIGHT);
    tiny_servers servers;

    host_record demo = new_host_record(f.store);
    demo.name = "demo.cap";
    demo.connection.kind = kind_echo;
    demo.connection.echo.file = VANTREL_SOURCE_DIR "/res/demo.cap";

    const std::map<QString, std::function<QPixmap()>> shots{
        {QStringLiteral("main-window"),
         [&] {
             f.open_played(demo);
             return picture_of(*f.frame);
         }},
        {QStringLiteral("button-bar"),
         [&] { return picture_of(*f.frame).copy(f.frame->docks().button_bar_pane().geometry()); }},
        {QStringLiteral("host-wizard"),
         [&] {
             CHostPropertySheet wizard(make_host_record(), f.frame.get());
             return picture_of(wizard);
         }},
        {QStringLiteral("global-options"),
         [&] {
             COptionsDlg options(f.store, f.frame.get());
             return picture_of(options);
         }},
        {QStringLiteral("tiny-server"),
         [&] {
             CServerPropertySheet sheet(f.store, servers, f.frame.get());
             return picture_of(sheet);
         }},
        {QStringLiteral("sftp-explorer"),
         [&] {
             host_record host = new_host_record(f.store);
             host.name = "build box";
             host.view_kind = view_explorer;
             host.connection.kind = kind_unknown;
             f.frame->open_session(host);
             QApplication::processEvents();
             if (auto* explorer = f.frame->findChild<CExplorerView*>())
                 explorer->show_listing(sample_listing());
             return picture_of(*f.frame);
         }},
    };
    int failed = 0;
    for (const auto& [name, take] : shots) {
        if (!wanted.isEmpty() && !wanted.contains(name)) continue;
        if (!save(take().toImage(), folder.filePath(QStringLiteral("%1-%2.png").arg(name, look))))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
