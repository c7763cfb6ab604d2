#pragma once
// Shift+F10 opens the context menu of the focused control, as the Menu key
// does: the keyboard way to every context menu of the program.

#include <QObject>

class keyboard_context_menu : public QObject {
  public:
    // Watches every key press of the application.
    keyboard_context_menu();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
