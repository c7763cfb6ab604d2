#pragma once
// The "Tunnels" page of the session options: the ports an SSH2 session
// forwards. A connected session keeps the rules it started with; the
// edited ones take effect at its next connection.

#include "opt_page.h"
#include "session/host_record.h"

class CTunnelList;

class CSessionTunnelsDlg : public COptDialog {
    Q_OBJECT
  public:
    explicit CSessionTunnelsDlg(host_record& host, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;

    CTunnelList& tunnels() { return *tunnels_; }

  private:
    host_record& host_;
    CTunnelList* tunnels_;
};
