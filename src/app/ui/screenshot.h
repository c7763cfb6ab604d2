#pragma once
// The --screenshot run: the window is saved as a picture once it has stopped
// changing (it is up and the file it replays has played), at the latest
// after a time limit; then the program ends, with exit code 1 when the
// picture could not be written.

#include <QString>

class QWidget;

void screenshot_when_settled(QWidget& window, const QString& path);
