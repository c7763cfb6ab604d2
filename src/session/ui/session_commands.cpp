#include "session_commands.h"

#include "app/param_store.h"
#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "base/ui/string_table.h"
#include "base_view.h"
#include "session/protocol.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTimer>

CBaseView* active_session(session_frame& frame) {
    QMdiSubWindow* child = frame.current_child();
    return child ? qobject_cast<CBaseView*>(child->widget()) : nullptr;
}

namespace {

// Binds `id` to `act` on the active session tab; nothing happens without one.
template <typename Action> void bind_view(session_frame& frame, int id, Action act) {
    frame.commands().bind(id, [&frame, act] {
        if (CBaseView* view = active_session(frame)) act(*view);
    });
}

void clone(session_frame& frame, const CBaseView& view, int kind) {
    // The copy keeps the uuid, so changes written back reach the same catalogue host.
    host_record copy = view.host();
    copy.view_kind = kind;
    frame.open_session(copy);
}

} // namespace

void refresh_session_commands(session_frame& frame) {
    CBaseView* view = active_session(frame);
    frame_commands& commands = frame.commands();
    for (int id : {ID_SESSION_RECONNECT, ID_SESSION_CLONE_TERMINAL})
        commands[id].setEnabled(view != nullptr);
    commands[ID_SESSION_DISCONNECT].setEnabled(view && view->state() != state_closed);
    commands[ID_SESSION_CLONE_EXPLORER].setEnabled(view &&
                                                   view->host().connection.kind == kind_ssh2);
    commands[ID_SESSION_OPEN_FOLDER].setEnabled(view && view->host().connection.kind == kind_ssh2 &&
                                                !view->current_folder().isEmpty());
}

void bind_session_commands(session_frame& frame, param_store& store, ask_function ask) {
    bind_view(frame, ID_SESSION_DISCONNECT, [&store, ask](CBaseView& view) {
        protocol* transport = view.transport();
        if (!transport || transport->state() == state_closed) return;
        if (store.common_options().disconnect_confirm &&
            !ask(tr_id(ids::confirm_disconnect), tr_id(ids::caption_confirm)))
            return;
        transport->stop();
    });
    bind_view(frame, ID_SESSION_RECONNECT, [&store, ask](CBaseView& view) {
        if (store.common_options().reconnect_confirm &&
            !ask(tr_id(ids::confirm_reconnect), tr_id(ids::caption_confirm)))
            return;
        if (protocol* transport = view.transport())
            transport->restart();
        else
            view.start();
    });
    bind_view(frame, ID_SESSION_CLONE_TERMINAL,
              [&frame](CBaseView& view) { clone(frame, view, view_terminal); });
    bind_view(frame, ID_SESSION_CLONE_EXPLORER, [&frame](CBaseView& view) {
        // Only SSH2 carries SFTP.
        if (view.transport() && view.transport()->kind() == kind_ssh2)
            clone(frame, view, view_explorer);
    });
    // An explorer on the same host, at the folder the shell reported (OSC 7).
    bind_view(frame, ID_SESSION_OPEN_FOLDER, [&frame](CBaseView& view) {
        const QString folder = view.current_folder();
        if (view.host().connection.kind != kind_ssh2 || folder.isEmpty()) return;
        host_record copy = view.host();
        copy.view_kind = view_explorer;
        copy.start_folder = folder.toStdString();
        frame.open_session(copy);
    });
    // The commands follow the active tab and its connection; a short timer
    // is cheaper than wiring every change of each.
    auto* states = new QTimer(&frame.dialog_parent());
    states->setInterval(100);
    QObject::connect(states, &QTimer::timeout, &frame.dialog_parent(),
                     [&frame] { refresh_session_commands(frame); });
    states->start();
    refresh_session_commands(frame);
}

void guard_close(CBaseView& view, session_frame& frame, param_store& store, ask_function ask) {
    view.set_close_question([&frame, &store, ask] {
        if (frame.app_closing() || !store.common_options().close_confirm) return true;
        return ask(tr_id(ids::confirm_close_session), tr_id(ids::caption_confirm));
    });
}
