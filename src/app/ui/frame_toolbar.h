#pragma once
// The main toolbar: its buttons in their fixed order, the ones the user
// hid in the Customize dialog left out, and the customize button at its end.
// It also gives the commands their icons, which the menus show as well.

#include <QSet>
#include <span>

class QAction;
class QMainWindow;
class QToolBar;
class frame_commands;

class frame_toolbar {
  public:
    // 0 stands for a separator.
    static std::span<const int> buttons();

    frame_toolbar(QMainWindow& frame, const frame_commands& commands);

    QToolBar& bar() { return *bar_; }
    const QSet<int>& hidden() const { return hidden_; }
    // Leaves the commands in `hidden` off the bar, now and at the next start.
    void set_hidden(const QSet<int>& hidden);
    void retranslate();

  private:
    void fill();

    const frame_commands& commands_;
    QToolBar* bar_;
    QAction* customize_; // opens the menu with the Customize command
    QSet<int> hidden_;
};
