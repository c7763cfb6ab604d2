#pragma once
// Every command of the main frame as one QAction, shared by the menus, the
// toolbar and the tab popup. A command is enabled once something handles it:
// commands whose owners have not arrived yet are shown, but disabled.

#include "command_ids.h"

#include <QObject>
#include <functional>
#include <map>

class QAction;
class QWidget;

class frame_commands {
  public:
    // The actions belong to `frame`, whose shortcuts reach them wherever they are shown.
    explicit frame_commands(QWidget& frame);

    // Null for a number that is not a command of the frame.
    QAction* action(int id) const;
    QAction& operator[](int id) const { return *action(id); }

    // `handler` runs whenever the command is chosen; the command is enabled from now on.
    void bind(int id, std::function<void()> handler);

    // Sets every text in the user-interface language.
    void retranslate();

  private:
    std::map<int, QAction*> actions_;
};
