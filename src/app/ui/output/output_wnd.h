#pragma once
// The Output pane's contents: the chat window and the Tiny Server tracer
// as two tabs at the bottom of the pane.

#include "terminal_input.h"

#include <QTabWidget>

class CChatWindow;
class CLogCtrl;

class COutputWnd : public QTabWidget {
    Q_OBJECT
  public:
    enum tab : int { chat_tab = 0, tracer_tab = 1 };

    explicit COutputWnd(terminal_input input, QWidget* parent = nullptr);

    CChatWindow& chat() { return *chat_; }
    CLogCtrl& tracer() { return *tracer_; }

    void retranslate();

  private:
    CChatWindow* chat_;
    CLogCtrl* tracer_;
};
