#include "keyboard_context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

keyboard_context_menu::keyboard_context_menu() {
    qApp->installEventFilter(this);
}

bool keyboard_context_menu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
    QWidget* target = QApplication::focusWidget();
    if (!target || watched != target) return false;
    // Where the Menu key puts it: at the text cursor of an editor, else the middle.
    const QRect caret = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() ? caret.center() : target->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu);
    return true;
}
