#pragma once
// The program's command line: an optional capture file to open as an echo
// session, and the screenshot option that lets a headless run show its window.

#include <QString>
#include <QStringList>

struct launch_options {
    QString file;       // empty: no file to open
    QString screenshot; // empty: run until the user closes the window
};

// --help and --version print their text and end the program; so does an
// unknown option, with an error.
launch_options parse_command_line(const QStringList& arguments);
