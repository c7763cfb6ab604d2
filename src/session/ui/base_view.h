#pragma once
// What every session tab's view shares: its document, the session worker
// and transport it owns (created on first start, released when the view
// goes), the connection state icon on the tab, taking the focus when the
// frame asks, and the close confirmation.

#include "base/ui/session_view.h"
#include "base/ui/window_target.h"
#include "base_doc.h"

#include <QWidget>
#include <functional>
#include <memory>

class protocol;
class serial;
class terminal_session;

class CBaseView : public QWidget, public session_view {
    Q_OBJECT
  public:
    ~CBaseView() override; // releases the transport if the derived view did not

    QWidget& widget() override { return *this; }
    bool start() override; // false when the host's protocol has no transport
    // Starts the transport again after its connection ended (Enter typed
    // into a closed terminal); a view that was never started stays so.
    void start_again();
    const host_record& host() const override { return document_->host(); }
    message_target& messages() override { return messages_; }

    // The document's connection settings changed: a closed tab takes them
    // for its next start, with a transport of the new kind when the kind
    // changed; a connected one keeps its own until it is closed, but for
    // a serial port's line settings, which it takes at once.
    void apply_connection();
    // The serial line of a serial tab, for its control lines; null for others.
    serial* serial_line() const;

    CBaseDoc& document() { return *document_; }
    // What the tab shows before the frame numbers tabs that would look
    // alike: the host's name here.
    virtual QString tab_text() const { return QString::fromStdString(document_->title()); }
    // The folder the shell last reported being in; empty when none did.
    virtual QString current_folder() { return {}; }
    // The session core of a terminal tab; null for other tabs.
    terminal_session* terminal_core() { return terminal(); }
    protocol* transport() const { return transport_.get(); }
    int state() const; // of the transport; closed without one

    // The window that answers the transport's login and host-key questions.
    void set_prompt_window(message_target* window) { prompts_ = window; }

    // Asked when the tab is to close; false keeps it open.
    void set_close_question(std::function<bool()> ask) { ask_close_ = std::move(ask); }

  signals:
    // The transport reported a new state (0 closed, 1 connecting, 2 connected).
    void state_changed(int state);
    // The connection failed or ended by itself, `text` saying why; a
    // terminal tab has written it into its terminal already. `source` is
    // the tab's title.
    void notice(const QString& source, const QString& text);
    // The transport and the terminal are about to go: whatever reaches them
    // from another thread (a script) lets go of them now. Emitted once.
    void releasing();
    // A ZMODEM program started on the far side: it waits for us to send
    // (`we_send`) or to receive; the line is held until a transfer begins
    // or is declined.
    void zmodem_detected(bool we_send);
    // tab_text() changed (the host set a title).
    void tab_text_changed();

  protected:
    explicit CBaseView(std::unique_ptr<CBaseDoc> document, QWidget* parent = nullptr);

    // The session core the transport feeds; null for views without a terminal.
    virtual terminal_session* terminal() { return nullptr; }
    // Messages the base does not handle itself.
    virtual std::intptr_t on_view_message(unsigned, std::uintptr_t, std::intptr_t) { return 0; }
    // Closes the messages, then stops the worker: the worker may be waiting
    // in send for this window, and release waits for the worker. A derived
    // view whose members the worker reaches calls it first in its destructor.
    void release_transport();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // A transport for the host as it is now, owned by this view; null for a
    // protocol without one.
    std::unique_ptr<protocol> make_transport();

    std::intptr_t on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);
    void show_state(int state);
    void apply_echo();
    void apply_line();
    // Writes `text` into the terminal and tells the frame (notice).
    void tell(const QString& text);
    void tell_end();
    void tell_waiting(int seconds);

    std::unique_ptr<CBaseDoc> document_;
    window_target messages_;
    std::unique_ptr<protocol> transport_;
    std::function<bool()> ask_close_;
    message_target* prompts_ = nullptr;
    bool released_ = false;
};

// The tab icon of a connection state: grey closed, amber connecting, green connected.
QIcon state_icon(int state);
