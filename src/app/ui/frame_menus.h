#pragma once
// The menu bar in its two forms, both made of the frame's commands: menu
// 128 while no session is open, menu 130 while one is. The popups are made
// once and only change places, so a language switch can come from a menu
// that is still on the stack.

#include <initializer_list>
#include <vector>

class QMainWindow;
class QMenu;
class frame_commands;

class frame_menus {
  public:
    frame_menus(QMainWindow& frame, const frame_commands& commands);

    // Puts menu 130 in the bar when `session_open`, else menu 128.
    void show_form(bool session_open);
    void retranslate();

    // The popup of a session tab (menu 395).
    QMenu& session_popup() { return *session_popup_; }

  private:
    struct popup {
        QMenu* menu;
        int title_id; // 0 for the tab popup, which shows no title
    };

    QMenu* make(int title_id, std::initializer_list<int> items);
    void make_pane_menu();

    QMainWindow& frame_;
    const frame_commands& commands_;
    std::vector<popup> popups_;
    std::vector<QMenu*> no_session_form_;
    std::vector<QMenu*> session_form_;
    QMenu* looks_ = nullptr;
    QMenu* languages_ = nullptr;
    QMenu* transfers_ = nullptr;
    QMenu* serials_ = nullptr;
    QMenu* session_popup_ = nullptr;
};

// Fills `menu` with the show/hide entries of the toolbars and panes and the
// Customize command, as the View menu and the frame's context menu show them.
void fill_pane_menu(QMenu& menu, QMainWindow& frame, const frame_commands& commands);
