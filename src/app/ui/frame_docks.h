#pragma once
// The frame's three dockable panes: Host View on the left, the Output pane
// with its chat and tracer tabs and the Button Bar at the bottom. Their
// contents come with their own windows; until then they are empty but dock,
// hide and keep their places like the real ones.

#include "output/terminal_input.h"

class QDockWidget;
class QMainWindow;
class CButtonBar;
class CChatWindow;
class CHostView;
class CLogCtrl;
class COutputWnd;
class param_store;

class frame_docks {
  public:
    enum output_tab : int { chat_tab = 0, tracer_tab = 1 };

    // `store` outlives the panes; `input` finds the active terminal tab's
    // input for the chat window and the button bar.
    frame_docks(QMainWindow& frame, param_store& store, terminal_input input);

    QDockWidget& output() { return *output_; }
    CChatWindow& chat();
    // Where the Tiny Servers write their log lines, from any thread.
    CLogCtrl& tracer();
    CButtonBar& button_bar() { return *bar_; }

    // The Chat Window and Tiny Server Tracer commands: a pane that already
    // shows `tab` is hidden, otherwise it is shown at `tab`.
    void toggle_output(int tab);
    bool output_shows(int tab) const;
    // Shows the Host View, also when it sits hidden or floats away.
    void show_host_view();
    // The Host View's tree, which the frame makes and puts in; the pane owns it.
    void set_host_view(CHostView* hosts);
    CHostView& host_view() { return *hosts_; }

    void retranslate();

  private:
    QDockWidget* host_view_;
    CHostView* hosts_ = nullptr;
    QDockWidget* button_bar_;
    QDockWidget* output_;
    COutputWnd* output_tabs_;
    CButtonBar* bar_;
};
