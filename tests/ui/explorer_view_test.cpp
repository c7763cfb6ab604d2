// The explorer tab's list order, its paths and permission bits, the modify
// dialog, and the transfer progress dialog's Pause, Resume and Cancel as a
// running transfer sees them through its queries.

#include "base/ui/translator.h"
#include "explorer/ui/explorer_view.h"
#include "explorer/ui/file_modify_dlg.h"
#include "explorer/ui/progress_dlg.h"
#include "explorer/ui/remote_path.h"
#include "explorer/ui/request_failure_text.h"
#include "platform/messages.h"
#include "session/transfer_progress.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

sftp_entry entry(const char* name, bool folder, std::uint64_t size = 0, std::uint32_t time = 0) {
    sftp_entry made;
    made.name = name;
    made.permissions = folder ? "drwxr-xr-x" : "-rw-r--r--";
    made.size = size;
    made.modify_time = time;
    return made;
}

// An explorer without a transport: its host has no protocol.
host_record offline_host() {
    host_record host;
    host.view_kind = view_explorer;
    host.connection.kind = kind_unknown;
    return host;
}

QStringList shown_names(CExplorerView& view) {
    QStringList names;
    for (int row = 0; row < view.list().topLevelItemCount(); ++row)
        names << view.list().topLevelItem(row)->text(column_name);
    return names;
}

// Answers a transfer's query as the main frame does: {result, paused}.
std::pair<std::intptr_t, int> query(CProgressDlg& dialog) {
    transfer_paused_flag paused = -1;
    const std::intptr_t result =
        *dialog.relay(WM_TRANSFER_QUERY, reinterpret_cast<std::uintptr_t>(&paused));
    return {result, paused};
}

} // namespace

class explorer_view_test : public QObject {
    Q_OBJECT
  private slots:
    // The worker's English failures reach a Chinese user in Chinese, path
    // and code kept; a message of any other shape is shown as it came.
    void request_failures_speak_the_user_language_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("list") << int(request_list) << "Failed to list the folder (2)"
                              << "列出文件夹失败 (2)";
        QTest::newRow("delete") << int(request_delete) << "Failed delete /srv/old logs/ (-31)"
                                << "删除 /srv/old logs/ 失败 (-31)";
        QTest::newRow("rename") << int(request_modify) << "Failed rename /a (1).txt (-31)"
                                << "重命名 /a (1).txt 失败 (-31)";
        QTest::newRow("new folder") << int(request_new_folder) << "Failed mkdir /x (-1)"
                                    << "创建文件夹 /x 失败 (-1)";
        QTest::newRow("other words") << int(request_delete) << "Connection lost"
                                     << "Connection lost";
        QTest::newRow("another request's words") << int(request_delete) << "Failed mkdir /x (-1)"
                                                 << "Failed mkdir /x (-1)";
    }
    void request_failures_speak_the_user_language() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ui_translator chinese;
        QVERIFY(chinese.install(1));
        QCOMPARE(request_failure_text(code, message.toStdString()), shown);
    }

    // Descending turns the whole comparison round, folders-first included;
    // a click on another column sorts ascending by it.
    void the_list_sorts_by_the_clicked_column() {
        CExplorerView view(offline_host());
        sftp_listing listing;
        listing.path = "/home//user/";
        listing.entries = {entry("b", true, 0, 30), entry("c", false, 5ull << 30, 10),
                           entry("A", true, 0, 20), entry("B", false, 1ull << 30, 40)};
        view.show_listing(listing);
        QCOMPARE(shown_names(view), (QStringList{"A", "b", "B", "c"}));
        QCOMPARE(view.current_path(), std::string("/home/user"));

        view.sort_by(column_name);
        QCOMPARE(shown_names(view), (QStringList{"c", "B", "b", "A"}));
        QVERIFY(!view.order().ascending);

        view.sort_by(column_size); // 5 GiB sorts after 1 GiB, not by its low 32 bits
        QCOMPARE(shown_names(view), (QStringList{"b", "A", "B", "c"}));
        view.sort_by(column_modify_time);
        QCOMPARE(shown_names(view), (QStringList{"c", "A", "b", "B"}));
        QCOMPARE(view.list().topLevelItem(0)->text(column_size), QStringLiteral("5368709120"));
    }

    void paths_and_permission_bits() {
        const std::pair<std::pair<const char*, const char*>, const char*> entered[] = {
            {{"/home/user", ".."}, "/home"},
            {{"/home", ".."}, "/"},
            {{"/", ".."}, "/"},
            {{"/home", "."}, "/home"},
            {{"/", "etc"}, "/etc"},
            {{"/home", "user"}, "/home/user"},
        };
        for (const auto& [from, to] : entered)
            QCOMPARE(enter_entry(from.first, from.second), std::string(to));
        QCOMPARE(normalize_remote_path("\\home\\\\user//"), std::string("/home/user"));
        QCOMPARE(normalize_remote_path("//"), std::string("/"));
        QCOMPARE(permission_bits("-rw-r--r--"), 0644);
        QCOMPARE(permission_bits("drwxr-xr-x"), 0755);
        QCOMPARE(permission_bits("-rwsr-x--T"), 04751 & 0777);
    }

    void the_modify_dialog_shows_and_edits_the_bits() {
        CFileMoidfyDlg edit(CFileMoidfyDlg::mode::edit, QStringLiteral("a.txt"), 0644);
        QCOMPARE(edit.octal_field().text(), QStringLiteral("0644"));
        for (int bit = 0; bit < 9; ++bit)
            QCOMPARE(edit.box(bit).isChecked(), bool(0644 & (1 << bit)));
        edit.box(0).setChecked(true); // other execute
        QCOMPARE(edit.bits(), 0645);
        QCOMPARE(edit.octal_field().text(), QStringLiteral("0645"));

        CFileMoidfyDlg create(CFileMoidfyDlg::mode::create, QString(), 0);
        QCOMPARE(create.bits(), 0755);
        QPushButton* ok = create.buttons().button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled()); // the explorer answers an empty name itself
        QTest::keyClicks(&create.name_field(), "x");
        QTest::keyClick(&create.name_field(), Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
    }

    void pause_resume_and_cancel_answer_the_transfer() {
        CProgressDlg dialog;
        dialog.begin(1);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Download"));
        QCOMPARE(dialog.action_text(), QStringLiteral("Calculating..."));
        QCOMPARE(dialog.file_text(), QStringLiteral("--"));
        QCOMPARE(query(dialog), (std::pair<std::intptr_t, int>{1, 0}));

        QTest::mouseClick(&dialog.pause_button(), Qt::LeftButton);
        QCOMPARE(dialog.pause_button().text(), QStringLiteral("Resume"));
        QCOMPARE(query(dialog), (std::pair<std::intptr_t, int>{1, 1}));
        QTest::mouseClick(&dialog.pause_button(), Qt::LeftButton);
        QCOMPARE(dialog.pause_button().text(), QStringLiteral("Pause"));
        QCOMPARE(query(dialog), (std::pair<std::intptr_t, int>{1, 0}));

        progress_report report;
        report.action = transfer_action::file_failed;
        report.total_size = 1234;
        report.position = 40;
        dialog.relay(WM_TRANSFER_PROGRESS, reinterpret_cast<std::uintptr_t>(&report));
        QCOMPARE(dialog.action_text(),
                 QStringLiteral("A file did not arrive whole and was removed"));
        QCOMPARE(dialog.size_text(), QStringLiteral("Total size 1234 bytes"));
        QCOMPARE(dialog.file_text(), QStringLiteral("--")); // not in the report: unchanged
        QCOMPARE(dialog.position(), 40);

        QTest::mouseClick(&dialog.cancel_button(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(query(dialog).first, std::intptr_t(0));
    }

    // The frame runs the dialog modally from the transfer's first message;
    // the transfer's own end closes it again.
    void a_transfer_opens_and_closes_the_dialog() {
        CProgressDlg dialog;
        bool seen_open = false;
        QTimer::singleShot(0, &dialog, [&] {
            seen_open = dialog.isVisible() && query(dialog).first == 1;
            dialog.relay(WM_TRANSFER_END, 0);
        });
        QCOMPARE(dialog.relay(WM_TRANSFER_BEGIN, 0), std::optional<std::intptr_t>(0));
        QVERIFY(seen_open);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Upload"));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.relay(WM_SFTP_READY, 0));
    }
};

QTEST_MAIN(explorer_view_test)
#include "explorer_view_test.moc"
