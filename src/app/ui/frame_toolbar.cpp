#include "frame_toolbar.h"

#include "base/ui/command_ids.h"
#include "base/ui/frame_commands.h"
#include "base/ui/string_table.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStyle>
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

struct button_icon {
    int id;
    QStyle::StandardPixmap pixmap;
};

constexpr button_icon icons[] = {
    {ID_VIEW_HOSTVIEW, QStyle::SP_FileDialogDetailedView},
    {ID_FILE_NEW, QStyle::SP_FileIcon},
    {ID_FILE_OPEN, QStyle::SP_DialogOpenButton},
    {ID_SESSION_RECONNECT, QStyle::SP_BrowserReload},
    {ID_SESSION_DISCONNECT, QStyle::SP_BrowserStop},
    {ID_SESSION_CLONE_TERMINAL, QStyle::SP_ComputerIcon},
    {ID_SESSION_CLONE_EXPLORER, QStyle::SP_DirIcon},
    {ID_EDIT_COPY, QStyle::SP_FileLinkIcon},
    {ID_EDIT_PASTE, QStyle::SP_FileDialogEnd},
    {ID_EDIT_FIND, QStyle::SP_FileDialogContentsView},
    {ID_EXPLORER_DOWNLOAD, QStyle::SP_ArrowDown},
    {ID_EXPLORER_UPLOAD, QStyle::SP_ArrowUp},
    {ID_FILE_PRINT, QStyle::SP_DriveHDIcon},
    {ID_APP_ABOUT, QStyle::SP_MessageBoxInformation},
    {ID_VIEW_CUSTOMIZE, QStyle::SP_ToolBarHorizontalExtensionButton},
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
    for (const button_icon& icon : icons)
        commands_[icon.id].setIcon(frame.style()->standardIcon(icon.pixmap));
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
