#pragma once
// A configuration of its own for tests that open the dialogs which edit
// one: a store in a temporary APPDATA with its save timer, the Tiny Servers
// the server sheet shows, and the script engine of the button dialogs.

#include "app/param_store.h"
#include "app/script_engine.h"
#include "app/ui/qt_save_timer.h"
#include "server/tiny_servers.h"

#include <QTemporaryDir>

struct dialog_settings {
    dialog_settings() { qputenv("APPDATA", dir.path().toUtf8()); }

    QTemporaryDir dir;
    qt_save_timer timer;
    param_store store{dir.path().toStdString(), timer};
    tiny_servers servers;
    script_engine engine;
};
