#pragma once
// What the window tests share: a main frame with terminal tabs on a
// configuration folder of its own, and the host's side of a terminal tab.

#include "app/param_store.h"
#include "app/ui/document_templates.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "base/ui/translator.h"
#include "support/echo_of.h"
#include "terminal/file_logger.h"
#include "terminal/receive_queue.h"
#include "terminal/ui/terminal_commands.h"
#include "terminal/ui/terminal_view.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

namespace test_support {

// Feeds `bytes` to the session as if the host had sent them, and lets the
// view take the update this posts.
inline void receive(CTerminalView& view, std::string bytes) {
    std::string chunk(receive_queue::headroom, '\0');
    chunk += bytes;
    view.session().OnReceiveData(chunk.data() + receive_queue::headroom, bytes.size(),
                                 receive_queue::headroom);
    QCoreApplication::sendPostedEvents(&view);
}

// The pieces a main frame needs, owned together; start() makes the frame.
struct terminal_frame {
    terminal_frame() {
        qputenv("APPDATA", dir.path().toUtf8());
        profile::use_folder(dir.path().toStdString());
        templates.add(view_terminal,
                      [this](const host_record& host) { return new CTerminalView(host, logger); });
    }
    void start(QSize size) {
        frame = std::make_unique<CMainFrame>(store, templates, translator);
        frame->resize(size);
        frame->show();
    }
    // A tab for `host` in front, its capture played to the end; null when it did not play.
    CTerminalView* open_played(const host_record& host) {
        if (!frame->open_session(host)) return nullptr;
        CTerminalView* view = active_terminal(*frame);
        const auto played_to_the_end = [view] {
            const auto* replay = test_support::echo_of(*view);
            return view->connected() && replay && !replay->replaying();
        };
        return view && QTest::qWaitFor(played_to_the_end, 10000) ? view : nullptr;
    }
    void trigger(int id) { frame->commands()[id].trigger(); }

    QTemporaryDir dir;
    qt_save_timer timer;
    param_store store{dir.path().toStdString(), timer};
    file_logger logger;
    document_templates templates;
    ui_translator translator;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace test_support
