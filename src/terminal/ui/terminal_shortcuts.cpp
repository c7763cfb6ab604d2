#include "terminal_shortcuts.h"

#include <QKeyEvent>

namespace {

view_shortcut shift_key(int key, const shortcut_switches& switches) {
    if (key == Qt::Key_Insert) return view_shortcut::paste; // as in xterm, always
    if (!switches.scroll_keys) return view_shortcut::none;
    switch (key) {
    case Qt::Key_PageUp: return view_shortcut::page_up;
    case Qt::Key_PageDown: return view_shortcut::page_down;
    case Qt::Key_Home: return view_shortcut::scroll_top;
    case Qt::Key_End: return view_shortcut::scroll_end;
    default: return view_shortcut::none;
    }
}

view_shortcut ctrl_shift_key(int key, const shortcut_switches& switches) {
    if (switches.copy_paste && key == Qt::Key_C) return view_shortcut::copy;
    if (switches.copy_paste && key == Qt::Key_V) return view_shortcut::paste;
    // Plus is Shift with "=" on most layouts.
    if (switches.zoom && key == Qt::Key_Plus) return view_shortcut::zoom_in;
    return view_shortcut::none;
}

view_shortcut ctrl_key(int key, const shortcut_switches& switches) {
    if (!switches.zoom) return view_shortcut::none;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return view_shortcut::zoom_in;
    case Qt::Key_Minus: return view_shortcut::zoom_out;
    case Qt::Key_0: return view_shortcut::zoom_reset;
    default: return view_shortcut::none;
    }
}

} // namespace

view_shortcut shortcut_of(const QKeyEvent& event, const shortcut_switches& switches) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && event.key() == Qt::Key_F11 && switches.full_screen)
        return view_shortcut::full_screen;
    if (mods == Qt::ShiftModifier) return shift_key(event.key(), switches);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return ctrl_shift_key(event.key(), switches);
    if (mods == Qt::ControlModifier) return ctrl_key(event.key(), switches);
    return view_shortcut::none;
}

QKeySequence menu_key(view_shortcut shortcut) {
    switch (shortcut) {
    case view_shortcut::copy: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    case view_shortcut::paste: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    case view_shortcut::zoom_in: return QKeySequence(Qt::CTRL | Qt::Key_Plus);
    case view_shortcut::zoom_out: return QKeySequence(Qt::CTRL | Qt::Key_Minus);
    case view_shortcut::zoom_reset: return QKeySequence(Qt::CTRL | Qt::Key_0);
    case view_shortcut::full_screen: return QKeySequence(Qt::Key_F11);
    default: return {};
    }
}
