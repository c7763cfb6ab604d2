#pragma once
// Names the fields of every window for screen readers and the keyboard: when
// a window or one of its pages is shown, each field that has no name yet
// becomes the buddy of the label beside it (or just above it), so that a
// screen reader says the label and the label's mnemonic moves the focus to
// the field.

#include <QObject>

class QWidget;

class field_labels : public QObject {
  public:
    // Watches every window of the application as it is shown.
    field_labels();

    // Pairs the unnamed fields within `window` (a window or a page) with
    // their labels now.
    static void pair(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
