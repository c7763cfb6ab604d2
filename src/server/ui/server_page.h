#pragma once
// What the Tiny Server pages share: the error box, the request for the
// deferred save, and an Apply that restarts the server with the edited
// settings and keeps them only when it started.

#include "base/ui/my_sheet.h"
#include "server/start_failure.h"

#include <functional>

class CServerPage : public CMyPage {
    Q_OBJECT
  public:
    // Reads the fields, stops the server, starts it again when enabled and
    // only then keeps and saves the settings. False, after telling the user
    // why, when a field is invalid or the server did not start.
    bool apply_page() final;

    // Shows an error to the user; replaceable so that tests can read it.
    void set_error_box(std::function<void(const QString&)> show) { show_error_ = std::move(show); }

  protected:
    // `save` asks for the deferred save of the configuration.
    CServerPage(int title_id, std::function<void()> save, QWidget* parent);

    void show_error(int text_id) const;
    // The text of `text_id`, then on a line of its own why the server did not start.
    void show_start_error(int text_id, const start_failure& failure) const;

    // The page's part of Apply: false when nothing was kept.
    virtual bool restart() = 0;
    // Called after the settings were kept.
    virtual void applied() {}

    // Stops `server` and starts it with `edited` when enabled; takes the
    // settings over into `settings` when it runs (or need not).
    template <class Param, class Server>
    bool restart_with(Server& server, Param& settings, const Param& edited, int start_failed_id) {
        server.stop();
        if (edited.enable && !server.start(edited)) {
            show_start_error(start_failed_id, server.start_error());
            return false;
        }
        settings.copy_fields(edited);
        return true;
    }

  private:
    std::function<void()> save_;
    std::function<void(const QString&)> show_error_;
};
