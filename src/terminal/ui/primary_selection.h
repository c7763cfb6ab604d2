#pragma once
// The primary selection of X11 desktops: the text last selected, pasted
// with the middle button. Where the platform offers none (some Wayland
// compositors, the offscreen platform of the tests) the program keeps the
// text itself, so selecting in one tab and middle-clicking in another still
// works.

#include <QString>

void set_primary_selection(const QString& text);
QString primary_selection();
