#pragma once
// Remembers the size of every dialog and the positions of its splitters in
// the profile, per kind of dialog: a dialog the user made larger opens that
// large again, within the screen it opens on.

#include <QObject>

class QWidget;

class dialog_memory : public QObject {
  public:
    // Watches every dialog of the application as it is shown and hidden.
    dialog_memory();

    // The profile group of `dialog`'s kind: "Dialogs/<class name>".
    static QString group_of(const QWidget& dialog);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
