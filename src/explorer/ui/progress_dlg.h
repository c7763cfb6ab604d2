#pragma once
// The main frame's transfer progress dialog: shown modally while a download
// or upload runs, it tells the transfer whether it may go on (closing the
// dialog cancels) and whether the user paused it.

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
struct progress_report;

class CProgressDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CProgressDlg(QWidget* parent = nullptr);

    // Resets the dialog for a new transfer: 1 download, 0 upload.
    void begin(int kind);
    // Replaces the texts the report carries and moves the bar to its position.
    void apply(const progress_report& report);

    // The answer to a transfer's message WM_TRANSFER_QUERY, _BEGIN (runs the
    // dialog modally), _PROGRESS or _END; nothing for any other message.
    std::optional<std::intptr_t> relay(unsigned msg, std::uintptr_t wparam);

    bool alive() const { return alive_; }
    bool paused() const { return paused_; }
    QPushButton& pause_button() { return *pause_; }
    QPushButton& cancel_button() { return *cancel_; }
    QString action_text() const;
    QString size_text() const;
    QString file_text() const;
    int position() const;

  private:
    void toggle_pause();

    QLabel* action_;
    QLabel* size_;
    QLabel* file_;
    QProgressBar* bar_;
    QPushButton* pause_;
    QPushButton* cancel_;
    bool alive_ = false;
    bool paused_ = false;
};
