#pragma once
// What the rooms' commands ask of the main window: the registry their
// commands bind to, the tab in front, and the ways to open and keep a
// session. The application's frame is the one implementation; every room
// binds its commands through this, so none reaches back into the frame.

#include "session/host_record.h"

class QMdiSubWindow;
class QWidget;
class frame_commands;

class session_frame {
  public:
    virtual frame_commands& commands() = 0;
    // The session window in front, or null without sessions.
    virtual QMdiSubWindow* current_child() const = 0;
    // Opens a tab for a copy of `host`; false when no view serves its kind.
    virtual bool open_session(const host_record& host) = 0;
    // A new host as the application's options start one (terminal type,
    // colour scheme, caret).
    virtual host_record new_host() const = 0;
    // Adds `host` to the catalogue the user keeps (the Host View).
    virtual void keep_host(const host_record& host) = 0;
    // Set once the user has agreed to close: the sessions then close without asking.
    virtual bool app_closing() const = 0;
    // The window the commands' dialogs belong to.
    virtual QWidget& dialog_parent() = 0;

  protected:
    ~session_frame() = default;
};
