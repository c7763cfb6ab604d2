#include "frame_menus.h"

#include "base/ui/frame_commands.h"
#include "base/ui/string_table.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Entries of a popup: a command number, a separator, or a submenu.
enum item : int {
    separator = 0,
    looks_menu = -1,
    language_menu = -2,
    recent_files = -3, // the four recent-file entries
    transfer_menu = -4,
    serial_menu = -5,
};

} // namespace

frame_menus::frame_menus(QMainWindow& frame, const frame_commands& commands)
    : frame_(frame), commands_(commands) {
    looks_ = make(ids::menu_application_look,
                  {ID_VIEW_APPLOOK_SYSTEM, ID_VIEW_APPLOOK_LIGHT, ID_VIEW_APPLOOK_DARK, separator,
                   ID_VIEW_APPLOOK_HIGH_CONTRAST});
    languages_ = make(ids::menu_language, {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_CHINESE});
    transfers_ =
        make(ids::menu_transfer,
             {ID_TRANSFER_SEND_ZMODEM, ID_TRANSFER_RECEIVE_ZMODEM, separator,
              ID_TRANSFER_SEND_YMODEM, ID_TRANSFER_RECEIVE_YMODEM, separator,
              ID_TRANSFER_SEND_XMODEM, ID_TRANSFER_SEND_XMODEM_1K, ID_TRANSFER_RECEIVE_XMODEM});
    serials_ = make(ids::menu_serial, {ID_SERIAL_DTR, ID_SERIAL_RTS, separator, ID_SERIAL_PULSE_DTR,
                                       ID_SERIAL_BREAK});
    make_pane_menu();
    QMenu* view =
        make(ids::menu_view,
             {ID_VIEW_TOOLBARS, ID_VIEW_STATUS_BAR, separator, ID_VIEW_HOSTVIEW,
              ID_VIEW_CHAT_WINDOW, ID_VIEW_TRACER, ID_VIEW_TUNNELS, separator, ID_VIEW_ZOOM_IN,
              ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_RESET, ID_VIEW_FULL_SCREEN, separator, looks_menu});
    QMenu* session_view =
        make(ids::menu_view, {ID_VIEW_TOOLBARS, ID_VIEW_STATUS_BAR, separator, ID_VIEW_HOSTVIEW,
                              ID_VIEW_CHAT_WINDOW, ID_VIEW_TRACER, ID_VIEW_TUNNELS, separator,
                              ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_RESET,
                              ID_VIEW_FULL_SCREEN, separator, ID_VIEW_HEX, separator, looks_menu});
    QMenu* help = make(ids::menu_help, {ID_APP_ABOUT});

    no_session_form_ = {
        make(ids::menu_file, {ID_FILE_NEW, ID_FILE_OPEN, separator, ID_FILE_PRINT_SETUP, separator,
                              recent_files, separator, ID_APP_EXIT}),
        view,
        make(ids::menu_options, {ID_GLOBAL_OPTIONS, language_menu, separator,
                                 ID_TINY_SERVER_SETTING, ID_STM32_ISP, ID_QUARKLE}),
        help,
    };
    session_form_ = {
        make(ids::menu_file,
             {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, separator, ID_SESSION_RECONNECT,
              ID_SESSION_DISCONNECT, ID_SESSION_CLONE_TERMINAL, ID_SESSION_CLONE_EXPLORER,
              separator, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, separator,
              recent_files, separator, ID_APP_EXIT}),
        make(ids::menu_edit,
             {ID_EDIT_COPY, ID_EDIT_PASTE, separator, ID_EDIT_SELECT_ALL, ID_EDIT_FIND,
              ID_EDIT_CLEAR_SCROLLBACK, separator, ID_EDIT_LOG, ID_EDIT_TIME_STAMPS, separator,
              ID_EXPLORER_REFRESH, ID_EXPLORER_DOWNLOAD, ID_EXPLORER_UPLOAD, ID_EXPLORER_MODIFY,
              ID_EXPLORER_DELETE}),
        session_view,
        transfers_,
        serials_,
        make(ids::menu_options, {ID_SESSION_OPTIONS, ID_GLOBAL_OPTIONS, language_menu, separator,
                                 ID_TINY_SERVER_SETTING, ID_STM32_ISP, ID_QUARKLE, separator,
                                 ID_RUN_SCRIPT, ID_STOP_SCRIPT}),
        make(ids::menu_window, {ID_WINDOW_TABS, ID_WINDOW_TILE_VERT, ID_WINDOW_TILE_HORZ,
                                ID_WINDOW_CASCADE, separator, ID_WINDOW_BROADCAST,
                                ID_WINDOW_BROADCAST_TO, separator, ID_WINDOW_MANAGER}),
        help,
    };
    session_popup_ =
        make(0, {ID_SESSION_RECONNECT, ID_SESSION_DISCONNECT, ID_FILE_CLOSE, separator,
                 ID_SESSION_CLONE_TERMINAL, ID_SESSION_CLONE_EXPLORER, ID_SESSION_OPEN_FOLDER,
                 separator, ID_RUN_SCRIPT, ID_STOP_SCRIPT, separator, transfer_menu, serial_menu,
                 ID_VIEW_HEX, separator, ID_SESSION_OPTIONS});
    retranslate();
    show_form(false);
}

QMenu* frame_menus::make(int title_id, std::initializer_list<int> items) {
    auto* menu = new QMenu(&frame_);
    for (const int entry : items) {
        if (entry == separator) {
            menu->addSeparator();
        } else if (entry == looks_menu) {
            menu->addMenu(looks_);
        } else if (entry == language_menu) {
            menu->addMenu(languages_);
        } else if (entry == transfer_menu) {
            menu->addMenu(transfers_);
        } else if (entry == serial_menu) {
            menu->addMenu(serials_);
        } else if (entry == recent_files) {
            for (int i = 0; i < 4; ++i)
                menu->addAction(&commands_[ID_FILE_MRU_FILE1 + i]);
        } else {
            menu->addAction(&commands_[entry]);
        }
    }
    popups_.push_back({menu, title_id});
    return menu;
}

// "Toolbars and Docking Windows" lists what exists when it opens.
void frame_menus::make_pane_menu() {
    auto* menu = new QMenu(&frame_);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        menu->clear();
        fill_pane_menu(*menu, frame_, commands_);
    });
    QAction& entry = commands_[ID_VIEW_TOOLBARS];
    entry.setMenu(menu);
    entry.setEnabled(true);
}

void frame_menus::show_form(bool session_open) {
    QMenuBar* bar = frame_.menuBar();
    bar->clear();
    for (QMenu* menu : session_open ? session_form_ : no_session_form_)
        bar->addMenu(menu);
}

void frame_menus::retranslate() {
    for (const popup& p : popups_)
        if (p.title_id != 0) p.menu->setTitle(tr_id(p.title_id));
}

void fill_pane_menu(QMenu& menu, QMainWindow& frame, const frame_commands& commands) {
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        menu.addAction(bar->toggleViewAction());
    for (QDockWidget* pane : frame.findChildren<QDockWidget*>())
        menu.addAction(pane->toggleViewAction());
    menu.addSeparator();
    menu.addAction(&commands[ID_VIEW_CUSTOMIZE]);
}
