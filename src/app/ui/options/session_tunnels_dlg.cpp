#include "session_tunnels_dlg.h"

#include "base/ui/string_table.h"
#include "session/ui/tunnel_list.h"

#include <QLabel>
#include <QVBoxLayout>

CSessionTunnelsDlg::CSessionTunnelsDlg(host_record& host, QWidget* parent)
    : COptDialog(ids::tunnels_title, parent), host_(host), tunnels_(new CTunnelList(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tunnels_, 1);
    auto* note = new QLabel(tr_id(ids::tunnels_next_connection), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    connect(tunnels_, &CTunnelList::changed, this, [this] { set_modified(true); });
}

void CSessionTunnelsDlg::read_options() {
    tunnels_->set_rules(host_.connection.ssh2.forwards);
}

void CSessionTunnelsDlg::write_options() {
    host_.connection.ssh2.forwards = tunnels_->rules();
}
