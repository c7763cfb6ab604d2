#pragma once
// A terminal session's tab until the painting terminal view takes its place:
// it owns the session core and its transport, and shows the screen as
// plain text, refreshed whenever the worker reports a change.

#include "session/host_record.h"
#include "session_view.h"
#include "terminal/terminal_session.h"
#include "window_target.h"

#include <QWidget>
#include <memory>

class QPlainTextEdit;
class file_logger;
class protocol;

class CTerminalView : public QWidget, public session_view {
    Q_OBJECT
  public:
    // `host` has its colours resolved; `logger` outlives the view.
    CTerminalView(const host_record& host, file_logger& logger, QWidget* parent = nullptr);
    ~CTerminalView() override; // closes the messages, then releases the transport

    QWidget& widget() override { return *this; }
    // False when the host's protocol has no transport.
    bool start() override;
    const host_record& host() const override { return host_; }
    message_target& messages() override { return messages_; }

    const std::string& terminal_type() const { return host_.terminal.console_type; }
    screen_size size() { return session_.size(); } // takes the screen lock

  protected:
    bool event(QEvent* event) override;

  private:
    std::intptr_t on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);
    void show_screen();
    void show_state(int state);

    host_record host_;
    window_target messages_;
    terminal_session session_;
    std::unique_ptr<protocol> transport_;
    QPlainTextEdit* text_;
};
