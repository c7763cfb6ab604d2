#pragma once
// A configuration of its own in a temporary folder, a main frame on it
// whose message boxes the test answers, and echo and catalogue hosts to
// fill it with.

#include "app/param_store.h"
#include "app/session_opener.h"
#include "app/ui/document_templates.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "base/ui/translator.h"
#include "terminal/file_logger.h"
#include "terminal/ui/terminal_view.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <memory>

inline host_record echo_host(const std::string& name) {
    host_record host = make_host_record();
    host.name = name;
    host.connection.kind = kind_echo;
    host.connection.echo.file = VANTREL_FIXTURES "/replay_small.cap";
    return host;
}

inline host_group group(const std::string& name, std::vector<host_node> nodes) {
    return host_group{name, std::move(nodes)};
}

// Records the sessions it is asked to open, by name.
class opener_recorder final : public session_opener {
  public:
    void open_session(const host_record& host) override { opened.push_back(host.name); }
    std::vector<std::string> opened;
};

struct store_fixture {
    store_fixture() {
        qputenv("APPDATA", dir.path().toUtf8());
        profile::use_folder(dir.path().toStdString());
    }
    // The document as the next save writes it.
    QByteArray saved() {
        store.flush_pending_save();
        QFile file(QString::fromStdString(store.path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    qt_save_timer timer;
    param_store store{dir.path().toStdString(), timer};
};

struct frame_fixture : store_fixture {
    frame_fixture() {
        templates.add(view_terminal,
                      [this](const host_record& host) { return new CTerminalView(host, logger); });
        frame = std::make_unique<CMainFrame>(store, templates, translator);
        frame->show();
    }
    ~frame_fixture() {
        frame.reset();
        store.flush_pending_save();
    }
    CTerminalView* view(int index) const {
        return qobject_cast<CTerminalView*>(frame->mdi().subWindowList().at(index)->widget());
    }

    file_logger logger;
    document_templates templates;
    ui_translator translator;
    std::unique_ptr<CMainFrame> frame;
};
