#include "frame_commands.h"

#include "string_table.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// The commands of the menus and toolbar; the texts come from the string table.
constexpr int command_list[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_CLOSE,
    ID_SESSION_RECONNECT,
    ID_SESSION_DISCONNECT,
    ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW,
    ID_FILE_PRINT_SETUP,
    ID_APP_EXIT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_FIND,
    ID_EDIT_SELECT_ALL,
    ID_EDIT_CLEAR_SCROLLBACK,
    ID_EDIT_LOG,
    ID_EXPLORER_REFRESH,
    ID_EXPLORER_DOWNLOAD,
    ID_EXPLORER_UPLOAD,
    ID_EXPLORER_MODIFY,
    ID_EXPLORER_DELETE,
    ID_SESSION_CLONE_TERMINAL,
    ID_SESSION_CLONE_EXPLORER,
    ID_SESSION_OPEN_FOLDER,
    ID_SESSION_OPTIONS,
    ID_TRANSFER_SEND_XMODEM,
    ID_TRANSFER_SEND_XMODEM_1K,
    ID_TRANSFER_RECEIVE_XMODEM,
    ID_TRANSFER_SEND_YMODEM,
    ID_TRANSFER_RECEIVE_YMODEM,
    ID_TRANSFER_SEND_ZMODEM,
    ID_TRANSFER_RECEIVE_ZMODEM,
    ID_EDIT_TIME_STAMPS,
    ID_VIEW_ZOOM_IN,
    ID_VIEW_ZOOM_OUT,
    ID_VIEW_ZOOM_RESET,
    ID_VIEW_FULL_SCREEN,
    ID_SERIAL_DTR,
    ID_SERIAL_RTS,
    ID_SERIAL_PULSE_DTR,
    ID_SERIAL_BREAK,
    ID_VIEW_HEX,
    ID_VIEW_TOOLBARS,
    ID_VIEW_STATUS_BAR,
    ID_VIEW_CHAT_WINDOW,
    ID_VIEW_TRACER,
    ID_VIEW_TUNNELS,
    ID_VIEW_HOSTVIEW,
    ID_VIEW_CUSTOMIZE,
    ID_VIEW_APPLOOK_SYSTEM,
    ID_VIEW_APPLOOK_LIGHT,
    ID_VIEW_APPLOOK_DARK,
    ID_VIEW_APPLOOK_HIGH_CONTRAST,
    ID_GLOBAL_OPTIONS,
    ID_LANGUAGE_ENGLISH,
    ID_LANGUAGE_CHINESE,
    ID_TINY_SERVER_SETTING,
    ID_STM32_ISP,
    ID_QUARKLE,
    ID_WINDOW_TABS,
    ID_WINDOW_TILE_VERT,
    ID_WINDOW_TILE_HORZ,
    ID_WINDOW_CASCADE,
    ID_WINDOW_MANAGER,
    ID_WINDOW_BROADCAST,
    ID_WINDOW_BROADCAST_TO,
    ID_RUN_SCRIPT,
    ID_STOP_SCRIPT,
    ID_APP_ABOUT,
    ID_FILE_MRU_FILE1,
    ID_FILE_MRU_FILE1 + 1,
    ID_FILE_MRU_FILE1 + 2,
    ID_FILE_MRU_FILE1 + 3,
};

// The menu text of a command; the two commands that the toolbar's own
// strings name have no menu text of their own.
QString menu_text(int id) {
    switch (id) {
    case ID_VIEW_CUSTOMIZE: return tr_id(ids::toolbar_customize);
    case ID_WINDOW_MANAGER: return tr_id(ids::windows_manager);
    default: return tr_id(ids::menu_text(id));
    }
}

} // namespace

frame_commands::frame_commands(QWidget& frame) {
    for (const int id : command_list) {
        auto* action = new QAction(&frame);
        frame.addAction(action);
        action->setData(id);
        action->setEnabled(false);
        actions_[id] = action;
    }
    // Switches of the active tab: their check marks show its state.
    for (const int id : {ID_SERIAL_DTR, ID_SERIAL_RTS, ID_VIEW_HEX})
        actions_[id]->setCheckable(true);
    actions_[ID_FILE_NEW]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    actions_[ID_FILE_OPEN]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    retranslate();
}

QAction* frame_commands::action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void frame_commands::bind(int id, std::function<void()> handler) {
    QAction* command = action(id);
    command->setEnabled(true);
    QObject::connect(command, &QAction::triggered, command, [run = std::move(handler)] { run(); });
}

// The recent-file entries are named by the files they open, not here.
void frame_commands::retranslate() {
    for (const auto& [id, action] : actions_) {
        action->setStatusTip(tr_id(ids::prompt_text(id)));
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 4) continue;
        action->setText(menu_text(id));
        const QString tip = tr_id(ids::tooltip_text(id));
        action->setToolTip(tip.isEmpty() ? QString(action->text()).remove(u'&') : tip);
    }
}
