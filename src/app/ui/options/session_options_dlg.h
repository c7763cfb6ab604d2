#pragma once
// "Session Options": a session's own settings, edited on a copy of the
// session's host record: Connection, for an SSH2 host its Tunnels, and
// Terminal with its Appearance and Highlighting. While the session is
// connected its connection cannot be changed.

#include "session/host_record.h"

#include <QDialog>
#include <functional>
#include <vector>

class QStackedWidget;
class QTreeWidget;
class CConnectionDlg;
class CSessionTerminalAppearanceDlg;
class CSessionHighlightDlg;
class CSessionTerminalDlg;
class CSessionTunnelsDlg;
class COptDialog;
class param_store;

class CSessionOptionsDlg : public QDialog {
    Q_OBJECT
  public:
    CSessionOptionsDlg(param_store& store, const host_record& host, bool connected,
                       QWidget* parent = nullptr);

    // The edited record; valid after OK.
    const host_record& host() const { return host_; }

    // Replaces the error message box of every page, for tests.
    void set_error_reporter(const std::function<void(const QString&)>& report);

    QTreeWidget& tree() { return *tree_; }
    CConnectionDlg& connection() { return *connection_; }
    CSessionTerminalDlg& terminal() { return *terminal_; }
    CSessionTerminalAppearanceDlg& appearance() { return *appearance_; }
    CSessionHighlightDlg& highlighting() { return *highlighting_; }
    // Null for hosts of other protocols.
    CSessionTunnelsDlg* tunnels() { return tunnels_; }

    void accept() override;

  private:
    std::vector<COptDialog*> pages() const;

    host_record host_;
    QTreeWidget* tree_;
    QStackedWidget* pages_;
    CConnectionDlg* connection_;
    CSessionTerminalDlg* terminal_;
    CSessionTerminalAppearanceDlg* appearance_;
    CSessionHighlightDlg* highlighting_;
    CSessionTunnelsDlg* tunnels_ = nullptr;
};
