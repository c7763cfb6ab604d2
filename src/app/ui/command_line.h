#pragma once
// The program's command line: an optional capture file to open as an echo
// session, the screenshot option that lets a headless run show its window,
// and a script to run in a tab (of a catalogue host it names, or the active one).

#include <QString>
#include <QStringList>

struct launch_options {
    QString file;       // empty: no file to open
    QString screenshot; // empty: run until the user closes the window
    QString script;     // a Lua program to run once the window is up; empty for none
    QString host;       // the catalogue host it runs in; empty: the active tab
};

// --help and --version print their text and end the program; so does an
// unknown option, with an error.
launch_options parse_command_line(const QStringList& arguments);
