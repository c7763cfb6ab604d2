#pragma once
// The chat tab: the user composes a text and sends it to the active terminal
// tab with Enter (Ctrl+Enter breaks the line). Sent texts are kept for this
// run and come back with Up and Down. Copy, paste and cut keys stay with
// the edit even where the frame has shortcuts on them: the edit claims them
// before shortcuts are looked up.

#include "terminal_input.h"

#include <QPlainTextEdit>
#include <vector>

class CChatWindow : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit CChatWindow(terminal_input input, QWidget* parent = nullptr);

    const std::vector<QString>& history() const { return history_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void send();
    bool caret_on_edge_line(QTextCursor::MoveOperation beyond) const;
    void recall(int position);

    terminal_input input_;
    std::vector<QString> history_;
    int history_pos_ = 0; // the entry the arrow keys show; size() shows an empty text
};
