#pragma once
// The frame's dockable panes: Host View on the left; at the bottom the chat
// window and the Tiny Server tracer, tabbed together as the Output panes,
// and the Button Bar below them; the sessions' tunnels on the right, hidden
// until the user asks for them. The chat window and the tracer are panes of
// their own, so either tab can be pulled out into a floating window and
// docked back, and the saved layout keeps where each one is.

#include "output/terminal_input.h"

class QDockWidget;
class QMainWindow;
class CButtonBar;
class CChatPane;
class CChatWindow;
class CHostView;
class CLogCtrl;
class CTunnelsPane;
class frame_commands;
class param_store;

class frame_docks {
  public:
    // `store` outlives the panes; `input` finds the active terminal tab's
    // input for the chat window and the button bar.
    frame_docks(QMainWindow& frame, param_store& store, terminal_input input);

    QDockWidget& host_view_pane() { return *host_view_; }
    QDockWidget& chat_pane() { return *chat_pane_; }
    QDockWidget& tracer_pane() { return *tracer_pane_; }
    QDockWidget& button_bar_pane() { return *button_bar_; }
    QDockWidget& tunnels_pane() { return *tunnels_pane_; }

    CChatWindow& chat();
    CChatPane& chat_content() { return *chat_; }
    // Where the Tiny Servers write their log lines, from any thread.
    CLogCtrl& tracer() { return *tracer_; }
    CButtonBar& button_bar() { return *bar_; }

    // The Host View's tree, which the frame makes and puts in; the pane owns it.
    void set_host_view(CHostView* hosts);
    CHostView& host_view() { return *hosts_; }

    void retranslate();

  private:
    QDockWidget* host_view_;
    CHostView* hosts_ = nullptr;
    CChatPane* chat_;
    CLogCtrl* tracer_;
    CButtonBar* bar_;
    CTunnelsPane* tunnels_;
    QDockWidget* chat_pane_;
    QDockWidget* tracer_pane_;
    QDockWidget* button_bar_;
    QDockWidget* tunnels_pane_;
};

// Makes the command `id` the show-and-hide switch of `pane`: checked while the user
// can see the pane, also when it was closed by its own button, lies behind
// another pane's tab, floats, or came back from the saved layout. Choosing
// it brings a pane that cannot be seen to the front and hides one that can.
void bind_pane_toggle(frame_commands& commands, int id, QDockWidget& pane);
