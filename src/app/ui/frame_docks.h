#pragma once
// The frame's three dockable panes: Host View on the left, the Output pane
// with its chat and tracer tabs and the Button Bar at the bottom. Their
// contents come with their own windows; until then they are empty but dock,
// hide and keep their places like the real ones.

class QDockWidget;
class QMainWindow;
class QTabWidget;

class frame_docks {
  public:
    enum output_tab : int { chat_tab = 0, tracer_tab = 1 };

    explicit frame_docks(QMainWindow& frame);

    QDockWidget& output() { return *output_; }

    // The Chat Window and Tiny Server Tracer commands: a pane that already
    // shows `tab` is hidden, otherwise it is shown at `tab`.
    void toggle_output(int tab);
    bool output_shows(int tab) const;
    // Shows the Host View, also when it sits hidden or floats away.
    void show_host_view();

    void retranslate();

  private:
    QDockWidget* host_view_;
    QDockWidget* button_bar_;
    QDockWidget* output_;
    QTabWidget* output_tabs_;
};
