#include "frame_toolbar.h"

#include "base/ui/command_ids.h"
#include "base/ui/frame_commands.h"
#include "base/ui/string_table.h"
#include "base/ui/theme_icon.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr const char* hidden_key = "Toolbar/HiddenButtons";

constexpr int button_order[] = {
    ID_VIEW_HOSTVIEW,
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_SESSION_RECONNECT,
    ID_SESSION_DISCONNECT,
    0,
    ID_SESSION_CLONE_TERMINAL,
    ID_SESSION_CLONE_EXPLORER,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_FIND,
    0,
    ID_EXPLORER_DOWNLOAD,
    ID_EXPLORER_UPLOAD,
    0,
    ID_FILE_PRINT,
    ID_APP_ABOUT,
};

struct command_icon {
    int id;
    const char* name; // freedesktop icon name
};

// The pictures of the commands, on the toolbar and in the menus. Choices
// (looks, languages, arrangements) and the pane switches carry a check
// mark instead, as desktop menus do; the Host View switch has a button.
constexpr command_icon icons[] = {
    {ID_VIEW_HOSTVIEW, "sidebar-show"},
    {ID_FILE_NEW, "tab-new"},
    {ID_FILE_OPEN, "document-open"},
    {ID_FILE_CLOSE, "window-close"},
    {ID_SESSION_RECONNECT, "view-refresh"},
    {ID_SESSION_DISCONNECT, "network-offline"},
    {ID_SESSION_CLONE_TERMINAL, "utilities-terminal"},
    {ID_SESSION_CLONE_EXPLORER, "folder-remote"},
    {ID_FILE_PRINT, "document-print"},
    {ID_FILE_PRINT_PREVIEW, "document-print-preview"},
    {ID_FILE_PRINT_SETUP, "document-page-setup"},
    {ID_APP_EXIT, "application-exit"},
    {ID_EDIT_COPY, "edit-copy"},
    {ID_EDIT_PASTE, "edit-paste"},
    {ID_EDIT_FIND, "edit-find"},
    {ID_EDIT_SELECT_ALL, "edit-select-all"},
    {ID_EDIT_CLEAR_SCROLLBACK, "edit-clear-all"},
    {ID_EDIT_LOG, "media-record"},
    {ID_EDIT_TIME_STAMPS, "preferences-system-time"},
    {ID_VIEW_ZOOM_IN, "zoom-in"},
    {ID_VIEW_ZOOM_OUT, "zoom-out"},
    {ID_VIEW_ZOOM_RESET, "zoom-original"},
    {ID_TRANSFER_SEND_ZMODEM, "document-send"},
    {ID_TRANSFER_SEND_YMODEM, "document-send"},
    {ID_TRANSFER_SEND_XMODEM, "document-send"},
    {ID_TRANSFER_SEND_XMODEM_1K, "document-send"},
    {ID_TRANSFER_RECEIVE_ZMODEM, "folder-download"},
    {ID_TRANSFER_RECEIVE_YMODEM, "folder-download"},
    {ID_TRANSFER_RECEIVE_XMODEM, "folder-download"},
    {ID_SERIAL_PULSE_DTR, "system-run"},
    {ID_SERIAL_BREAK, "media-playback-stop"},
    {ID_RUN_SCRIPT, "media-playback-start"},
    {ID_STOP_SCRIPT, "media-playback-stop"},
    {ID_EXPLORER_REFRESH, "view-refresh"},
    {ID_EXPLORER_DOWNLOAD, "folder-download"},
    {ID_EXPLORER_UPLOAD, "document-send"},
    {ID_EXPLORER_MODIFY, "document-properties"},
    {ID_EXPLORER_DELETE, "edit-delete"},
    {ID_SESSION_OPTIONS, "preferences-other"},
    {ID_GLOBAL_OPTIONS, "preferences-system"},
    {ID_TINY_SERVER_SETTING, "network-server"},
    {ID_STM32_ISP, "application-x-firmware"},
    {ID_QUARKLE, "drive-removable-media"},
    {ID_VIEW_CUSTOMIZE, "view-more"},
    {ID_WINDOW_MANAGER, "focus-windows"},
    {ID_APP_ABOUT, "help-about"},
};

QSet<int> stored_hidden() {
    QSet<int> hidden;
    for (const QVariant& id : QSettings().value(hidden_key).toList())
        hidden.insert(id.toInt());
    return hidden;
}

} // namespace

std::span<const int> frame_toolbar::buttons() {
    return button_order;
}

frame_toolbar::frame_toolbar(QMainWindow& frame, const frame_commands& commands)
    : commands_(commands), bar_(new QToolBar(&frame)), customize_(new QAction(bar_)),
      hidden_(stored_hidden()) {
    bar_->setObjectName(QStringLiteral("Toolbar"));
    auto* menu = new QMenu(bar_);
    menu->addAction(&commands_[ID_VIEW_CUSTOMIZE]);
    customize_->setMenu(menu);
    for (const command_icon& icon : icons)
        commands_[icon.id].setIcon(theme_icon(QString::fromLatin1(icon.name)));
    frame.addToolBar(Qt::TopToolBarArea, bar_);
    fill();
    retranslate();
}

void frame_toolbar::set_hidden(const QSet<int>& hidden) {
    hidden_ = hidden;
    QVariantList ids;
    for (const int id : hidden_)
        ids << id;
    QSettings().setValue(hidden_key, ids);
    fill();
}

void frame_toolbar::retranslate() {
    bar_->setWindowTitle(tr_id(ids::toolbar_title));
    customize_->setToolTip(tr_id(ids::toolbar_customize));
    customize_->setStatusTip(tr_id(ids::prompt_text(ID_VIEW_CUSTOMIZE)));
}

// A separator shows only between two visible groups.
void frame_toolbar::fill() {
    bar_->clear();
    bool group_shown = false;
    for (const int id : buttons()) {
        if (id == 0) {
            if (group_shown) bar_->addSeparator();
            group_shown = false;
        } else if (!hidden_.contains(id)) {
            bar_->addAction(&commands_[id]);
            group_shown = true;
        }
    }
    bar_->addAction(customize_);
    auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(customize_));
    button->setArrowType(Qt::DownArrow);
    button->setPopupMode(QToolButton::InstantPopup);
}
