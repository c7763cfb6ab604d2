#pragma once
// The Tiny Server tracer: a read-only pane that the servers' worker threads
// write their log lines into. Lines wait in a pending text and reach the
// pane once a second, so a burst of logging changes the pane only once; the
// pane keeps the newest 10240 characters.

#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <mutex>
#include <string_view>

class CLogCtrl : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr int text_limit = 10240;
    static constexpr std::chrono::milliseconds flush_period{1000};

    explicit CLogCtrl(QWidget* parent = nullptr);

    // Queues complete lines (with their line ends); callable from any thread.
    void append(std::string_view utf8_text);

    // Moves the pending text into the pane; the timer calls it every second.
    void flush();

  private:
    std::mutex lock_;
    QString pending_; // guarded by lock_, with LF line ends
    QTimer timer_;
};
