#include "options_commands.h"

#include "app/param_store.h"
#include "app/ui/hosts/host_view.h"
#include "app/ui/main_frame.h"
#include "options_dlg.h"
#include "session/protocol.h"
#include "session/ui/base_view.h"
#include "session/ui/session_commands.h"
#include "session_appearance_dlg.h"
#include "session_options_dlg.h"
#include "terminal/apply_scheme.h"
#include "terminal/ui/terminal_commands.h"
#include "terminal/ui/terminal_view.h"
#include "view_options.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

template <typename Visit> void for_each_view(CMainFrame& frame, Visit visit) {
    for (QMdiSubWindow* child : frame.mdi().subWindowList())
        if (auto* view = qobject_cast<CBaseView*>(child->widget())) visit(*view);
}

// The document's colours come from the scheme anew; a terminal view repaints with them.
void show_host(CBaseView& view, const param_store& store) {
    host_record& host = view.document().host();
    apply_scheme(host.terminal, store.color_schemes(), store.ansi_color());
    view.setWindowTitle(QString::fromStdString(host.name));
    if (auto* terminal = qobject_cast<CTerminalView*>(&view))
        terminal->set_options(view_options(store));
}

} // namespace

void refresh_sessions(CMainFrame& frame, const param_store& store) {
    for_each_view(frame, [&store](CBaseView& view) { show_host(view, store); });
    show_view_shortcuts(frame, view_options(store).shortcuts);
}

void copy_to_sessions(CMainFrame& frame, const param_store& store, const host_record& host) {
    for_each_view(frame, [&](CBaseView& view) {
        host_record& own = view.document().host();
        if (own.uuid != host.uuid) return;
        const int shown_as = own.view_kind;
        own = host;
        own.view_kind = shown_as;
        show_host(view, store);
        view.apply_connection();
    });
}

void global_options(CMainFrame& frame, param_store& store,
                    const std::function<bool(COptionsDlg&)>& run_dialog) {
    frame.docks().host_view().sync(); // the custom sessions are looked up in the catalogue
    COptionsDlg dialog(store, &frame);
    if (!(run_dialog ? run_dialog(dialog) : dialog.exec() == QDialog::Accepted)) return;
    refresh_sessions(frame, store);
}

void session_options(CMainFrame& frame, param_store& store, CBaseView& view,
                     const std::function<bool(CSessionOptionsDlg&)>& run_dialog) {
    const bool connected = view.state() != state_closed;
    CSessionOptionsDlg dialog(store, view.host(), connected, &frame);
    QObject::connect(&dialog.appearance(), &CSessionTerminalAppearanceDlg::schemes_edited, &frame,
                     [&frame, &store] { refresh_sessions(frame, store); });
    if (!(run_dialog ? run_dialog(dialog) : dialog.exec() == QDialog::Accepted)) return;
    // A tab goes on showing what it was opened as; a new choice of view is
    // kept for the host and applies the next time it is opened.
    const int shown_as = view.host().view_kind;
    view.document().host() = dialog.host();
    view.document().host().view_kind = shown_as;
    show_host(view, store);
    view.apply_connection();
    frame.docks().host_view().replace_host(dialog.host());
}

void bind_options_commands(CMainFrame& frame, param_store& store) {
    show_view_shortcuts(frame, view_options(store).shortcuts);
    frame.commands().bind(ID_GLOBAL_OPTIONS, [&frame, &store] { global_options(frame, store); });
    frame.commands().bind(ID_SESSION_OPTIONS, [&frame, &store] {
        if (CBaseView* view = active_session(frame)) session_options(frame, store, *view);
    });
}
