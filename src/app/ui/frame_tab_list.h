#pragma once
// The button at the end of the session tabs that drops down the list of the
// open sessions; choosing one brings its tab to the front. The MDI area makes
// its tab bar anew each time the windows show as tabs and lays it over the
// area's whole width; the button takes the right end of the row from it.

#include <QObject>

class QMdiArea;
class QMenu;
class QTabBar;
class QToolButton;

class frame_tab_list : public QObject {
  public:
    explicit frame_tab_list(QMdiArea& area);

    // Puts the button at the end of the area's tab bar, or hides it while
    // the windows do not show as tabs; call after each change of the view.
    void attach();
    // A session window was opened or closed.
    void sessions_changed();
    void retranslate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place(QTabBar& tabs);
    void drop_down();

    QMdiArea& area_;
    QToolButton* button_;
    QMenu* list_;
};
