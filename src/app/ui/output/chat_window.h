#pragma once
// The chat tab: the user composes a text and sends it to the active terminal
// tab with Enter (Ctrl+Enter breaks the line). Sent texts are kept for this
// run and come back with Up and Down. Copy, paste and cut keys stay with
// the edit even where the frame has shortcuts on them: the edit claims them
// before shortcuts are looked up.

#include "terminal_input.h"

#include <QPlainTextEdit>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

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

// The chat tab's pane: the chat window above, and below it a "Send hex"
// field whose bytes ("0A 1B ff", "0a1bff", "0a:1b:ff") go to the same tabs
// exactly as written, for devices that talk in binary. Text that is not
// hex is refused with a message beside the field, and nothing is sent.
class CChatPane : public QWidget {
    Q_OBJECT
  public:
    explicit CChatPane(terminal_input input, QWidget* parent = nullptr);

    CChatWindow& chat() { return *chat_; }
    QLineEdit& hex_field() { return *hex_; }
    // Why the last send was refused; empty after one that went out.
    QString hex_error() const;
    // Sends the field's bytes; false (after telling the user) when it holds
    // no hex bytes or no terminal tab takes them.
    bool send_hex();
    void retranslate();

  private:
    terminal_input input_;
    CChatWindow* chat_;
    QLabel* label_;
    QLineEdit* hex_;
    QPushButton* send_;
    QLabel* error_;
};
