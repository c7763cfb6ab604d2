#include "terminal_commands.h"

#include "base/ui/ask.h"
#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "base/ui/string_table.h"
#include "find_dlg.h"
#include "log_dlg.h"
#include "session/ui/quick_connect_dlg.h"
#include "terminal_view.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QTimer>

CTerminalView* active_terminal(session_frame& frame) {
    QMdiSubWindow* child = frame.current_child();
    return child ? qobject_cast<CTerminalView*>(child->widget()) : nullptr;
}

namespace {

// Binds `id` to `act` on the active terminal tab; nothing happens without one.
template <typename Action> void bind_view(session_frame& frame, int id, Action act) {
    frame.commands().bind(id, [&frame, act] {
        if (CTerminalView* view = active_terminal(frame)) act(*view);
    });
}

} // namespace

void toggle_log(session_frame& frame, CTerminalView& view, const ask_function& ask,
                const std::function<bool(CLogDlg&)>& run_dialog) {
    QAction& command = frame.commands()[ID_EDIT_LOG];
    command.setCheckable(true);
    if (view.logging()) {
        if (ask(tr_id(ids::log_confirm_stop), tr_id(ids::caption_confirm))) view.stop_log();
    } else {
        CLogDlg dialog(default_log_name(view.host().name), &view);
        const bool chosen = run_dialog ? run_dialog(dialog) : dialog.exec() == QDialog::Accepted;
        if (chosen && !view.start_log(dialog.path().toStdString(), dialog.time_format()))
            message_box(&view, QMessageBox::Critical, tr_id(ids::caption_error),
                        tr_id(ids::log_failed));
    }
    command.setChecked(view.logging());
}

void quick_connect(session_frame& frame, const std::function<bool(CQuickConnectDlg&)>& run_dialog) {
    CQuickConnectDlg dialog(&frame.dialog_parent(), frame.new_host());
    if (!(run_dialog ? run_dialog(dialog) : dialog.exec() == QDialog::Accepted)) return;
    if (dialog.save_session()) frame.keep_host(dialog.host());
    frame.open_session(dialog.host());
}

void refresh_command_states(session_frame& frame, bool clipboard_text) {
    CTerminalView* view = active_terminal(frame);
    frame_commands& commands = frame.commands();
    const bool connected = view && view->connected();
    commands[ID_EDIT_COPY].setEnabled(view && view->can_copy());
    commands[ID_EDIT_PASTE].setEnabled(connected && clipboard_text);
    for (int id :
         {ID_EDIT_FIND, ID_EDIT_SELECT_ALL, ID_EDIT_CLEAR_SCROLLBACK, ID_EDIT_LOG, ID_FILE_PRINT,
          ID_FILE_PRINT_PREVIEW, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_RESET})
        commands[id].setEnabled(view != nullptr);
    QAction& log = commands[ID_EDIT_LOG];
    log.setCheckable(true);
    log.setChecked(view && view->logging());
    QAction& hex = commands[ID_VIEW_HEX];
    hex.setEnabled(view != nullptr);
    hex.setChecked(view && view->hex_view());
}

void bind_terminal_commands(session_frame& frame, ask_function ask) {
    // The commands follow the active tab, its selection and its connection;
    // a short timer is cheaper than wiring every change of each.
    auto* states = new QTimer(&frame.dialog_parent());
    states->setInterval(100);
    auto clipboard_text = std::make_shared<bool>(!QGuiApplication::clipboard()->text().isEmpty());
    QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::dataChanged, states,
        [clipboard_text] { *clipboard_text = !QGuiApplication::clipboard()->text().isEmpty(); });
    QObject::connect(states, &QTimer::timeout, &frame.dialog_parent(),
                     [&frame, clipboard_text] { refresh_command_states(frame, *clipboard_text); });
    states->start();
    refresh_command_states(frame, *clipboard_text);
    frame.commands().bind(ID_FILE_NEW, [&frame] { quick_connect(frame); });
    bind_view(frame, ID_EDIT_COPY, [](CTerminalView& view) { view.copy(); });
    bind_view(frame, ID_EDIT_PASTE, [](CTerminalView& view) { view.paste(); });
    bind_view(frame, ID_EDIT_SELECT_ALL, [](CTerminalView& view) { view.select_all(); });
    bind_view(frame, ID_EDIT_CLEAR_SCROLLBACK,
              [](CTerminalView& view) { view.clear_scrollback(); });
    bind_view(frame, ID_EDIT_FIND, [](CTerminalView& view) {
        CFindDlg dialog(view, &view);
        dialog.exec();
    });
    bind_view(frame, ID_EDIT_LOG,
              [&frame, ask](CTerminalView& view) { toggle_log(frame, view, ask); });
    bind_view(frame, ID_VIEW_ZOOM_IN, [](CTerminalView& view) { view.zoom(1); });
    bind_view(frame, ID_VIEW_ZOOM_OUT, [](CTerminalView& view) { view.zoom(-1); });
    bind_view(frame, ID_VIEW_ZOOM_RESET, [](CTerminalView& view) { view.zoom(0); });
    bind_view(frame, ID_VIEW_HEX, [](CTerminalView& view) { view.set_hex_view(!view.hex_view()); });
}

// While a terminal view has the focus it claims these keys and runs them
// itself; elsewhere in the window they reach the commands.
void show_view_shortcuts(session_frame& frame, const shortcut_switches& switches) {
    frame_commands& commands = frame.commands();
    auto show = [&commands](int id, bool on, view_shortcut shortcut) {
        commands[id].setShortcut(on ? menu_key(shortcut) : QKeySequence());
    };
    show(ID_EDIT_COPY, switches.copy_paste, view_shortcut::copy);
    show(ID_EDIT_PASTE, switches.copy_paste, view_shortcut::paste);
    show(ID_VIEW_ZOOM_IN, switches.zoom, view_shortcut::zoom_in);
    show(ID_VIEW_ZOOM_OUT, switches.zoom, view_shortcut::zoom_out);
    show(ID_VIEW_ZOOM_RESET, switches.zoom, view_shortcut::zoom_reset);
    show(ID_VIEW_FULL_SCREEN, switches.full_screen, view_shortcut::full_screen);
}
