// An explorer tab against the private sshd, the way a user meets it: the
// tab connects, lists the user's home, enters a folder by double click and
// lists it; the frame's Disconnect and Reconnect work on it, and closing it
// asks first.

#include "app/param_store.h"
#include "app/ui/document_templates.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "base/ui/command_ids.h"
#include "base/ui/translator.h"
#include "explorer/ui/explorer_view.h"
#include "explorer/ui/path_bar.h"
#include "platform/messages.h"
#include "session/protocol.h"
#include "session/ssh2_host_key.h"
#include "session/ui/session_commands.h"
#include "sshd_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class login_prompts final : public message_target {
  public:
    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return msg == WM_SSH2_HOST_KEY ? host_key_accept_once : 1;
    }
};

// Runs the event loop until `condition` holds or `limit` passed.
template <class Condition> bool settle(Condition condition, std::chrono::seconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool shows(CExplorerView& view, const char* name) {
    for (const sftp_entry& entry : view.entries())
        if (entry.name == name) return true;
    return false;
}

TEST(ExplorerTab, ListsEntersAFolderAndReconnectsFromTheFrame) {
    sshd_fixture server;
    if (const std::string why = server.start(); !why.empty()) GTEST_SKIP() << why;
    const std::string config = server.make_folder("config");
    setenv("APPDATA", config.c_str(), 1);
    setenv("HOME", config.c_str(), 1);
    std::filesystem::create_directories(server.home() + "/inside");
    std::ofstream(server.home() + "/inside/deep.txt") << "x";
    ASSERT_TRUE(run_command("chown -R " + server.user() + " " + server.home()));

    int argc = 1;
    char name[] = "explorer_tab_test";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    profile::use_folder(config);
    qt_save_timer timer;
    param_store store{config, timer};
    store.common_options().disconnect_confirm = false;
    store.common_options().reconnect_confirm = false;
    document_templates templates;
    ui_translator translator;
    login_prompts prompts;
    int close_questions = 0;
    std::unique_ptr<CMainFrame> frame;
    templates.add(view_explorer, [&](const host_record& host) {
        auto* view = new CExplorerView(host);
        view->set_prompt_window(&prompts);
        guard_close(*view, *frame, store, [&](const QString&, const QString&) {
            ++close_questions;
            return false;
        });
        return view;
    });
    frame = std::make_unique<CMainFrame>(store, templates, translator);
    bind_session_commands(*frame, store, [](const QString&, const QString&) { return true; });
    frame->show();

    host_record host;
    host.view_kind = view_explorer;
    host.connection.kind = kind_ssh2;
    host.connection.ssh2.hostname = "127.0.0.1";
    host.connection.ssh2.port = server.port();
    host.connection.ssh2.username = server.user();
    host.connection.ssh2.password = std::string(sshd_fixture::password);
    ASSERT_TRUE(frame->open_session(host));
    auto* view = qobject_cast<CExplorerView*>(active_session(*frame));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(settle([&] { return shows(*view, "inside"); }));
    EXPECT_EQ(view->current_path(), server.home());
    EXPECT_EQ(view->path_bar().home(), server.home());

    QTreeWidget& list = view->list();
    const auto found = list.findItems(QStringLiteral("inside"), Qt::MatchExactly, column_name);
    ASSERT_EQ(found.size(), 1);
    list.setCurrentItem(found.front());
    emit list.itemDoubleClicked(found.front(), column_name);
    ASSERT_TRUE(settle([&] { return shows(*view, "deep.txt"); }));
    EXPECT_EQ(view->current_path(), server.home() + "/inside");
    EXPECT_EQ(view->path_bar().box().currentText().toStdString(), server.home() + "/inside");

    frame->commands()[ID_SESSION_DISCONNECT].trigger();
    ASSERT_TRUE(settle([&] { return view->state() == state_closed; }));
    refresh_session_commands(*frame);
    EXPECT_FALSE(frame->commands()[ID_SESSION_DISCONNECT].isEnabled());
    EXPECT_TRUE(frame->commands()[ID_SESSION_CLONE_EXPLORER].isEnabled());

    // Reconnected, the tab lists the home again.
    std::ofstream(server.home() + "/after.txt") << "y";
    frame->commands()[ID_SESSION_RECONNECT].trigger();
    ASSERT_TRUE(settle([&] { return shows(*view, "after.txt"); }));
    EXPECT_EQ(view->current_path(), server.home());

    frame->mdi().closeActiveSubWindow(); // CloseConfirm on, answered No
    EXPECT_EQ(close_questions, 1);
    EXPECT_EQ(frame->mdi().subWindowList().size(), 1);
    frame.reset();
}

} // namespace
