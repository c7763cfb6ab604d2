#pragma once
// Icons by their freedesktop names: the desktop's icon theme draws them when
// it has the name, so the program looks like its neighbours; otherwise a
// bundled symbolic picture (from the Adwaita theme) stands in, drawn at any
// size and scale in the text colour of the application's palette, so one
// set serves the light and the dark looks alike.

#include <QIcon>

// The icon named `name` ("document-open", "edit-copy", ...). A name the
// desktop lacks and the bundle lacks too gives the null icon.
QIcon theme_icon(const QString& name);

// Only the bundled picture, whatever the desktop has: for tests and
// screenshots that must not depend on the machine.
QIcon bundled_icon(const QString& name);
