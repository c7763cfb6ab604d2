#pragma once
// The status bar: the idle message, the panes with the terminal size
// (id 159) and terminal type (id 126) of the active session, and the Caps
// Lock, Num Lock and Scroll Lock panes. Size and type are set a moment after
// the change, so a drag that resizes a view many times, or a quick walk
// through the tabs, repaints them once.

#include "frame_locks.h"

#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>

class QLabel;
class QStatusBar;
class QWidget;
class terminal_appearance_param;

class frame_status {
  public:
    static constexpr int size_delay_ms = 200;  // timer 100
    static constexpr int active_delay_ms = 50; // timer 101

    // `active_view` gives the view of the active session window, or null.
    frame_status(QStatusBar& bar, const terminal_appearance_param& appearance,
                 std::function<QWidget*()> active_view);

    // A terminal view's new size, shown after size_delay_ms.
    void report_size(int rows, int cols);
    // The active session window changed; its type and size follow after
    // active_delay_ms, and the message pane says "Ready" again.
    void child_activated();
    // A session's message in the message pane, until another window becomes
    // active or the language changes.
    void show_message(const QString& text);
    // What the message pane shows: a command's prompt while the pointer is
    // on the command, else the message.
    QString message_text() const;

    // Each lock pane shows its key's name while the lock is on.
    void show_locks(lock_state state);

    QString size_text() const;
    QString type_text() const;
    QStringList lock_texts() const; // Caps Lock, Num Lock, Scroll Lock
    void retranslate();

  private:
    void show_size(int rows, int cols);
    void show_active();

    QStatusBar& bar_;
    const terminal_appearance_param& appearance_;
    std::function<QWidget*()> active_view_;
    QLabel* idle_;
    QLabel* size_pane_;
    QLabel* type_pane_;
    std::array<QLabel*, 3> lock_panes_; // Caps Lock, Num Lock, Scroll Lock
    lock_keys locks_;
    QTimer size_timer_;
    QTimer active_timer_;
    int pending_rows_ = 0;
    int pending_cols_ = 0;
    int shown_rows_ = -1; // what the size pane shows, kept to remake it in another language
    int shown_cols_ = -1;
};
