#include "server_property_sheet.h"

#include "app/param_store.h"
#include "base/ui/string_table.h"
#include "dhcp_property_page.h"
#include "http_property_page.h"
#include "server/tiny_servers.h"
#include "tftp_property_page.h"

// The pages stand in the order DHCP, TFTP, HTTP; each restarts its own
// server with what it applies.
CServerPropertySheet::CServerPropertySheet(param_store& store, tiny_servers& servers,
                                           QWidget* parent)
    : CMySheet(ids::tiny_server_sheet, ok_button | cancel_button | apply_button, parent),
      dhcp_page_(new CDhcpPropertyPage(store.dhcpd_settings(), servers.dhcp,
                                       [&store] { store.schedule_save(); })),
      tftp_page_(new CTftpPropertyPage(store.tftpd_settings(), servers.tftp,
                                       [&store] { store.schedule_save(); })),
      http_page_(new CHttpPropertyPage(store.httpd_settings(), servers.http,
                                       [&store] { store.schedule_save(); })) {
    dhcp_page_->set_tftp_running([&servers] { return servers.tftp.is_running(); });
    add_page(dhcp_page_);
    add_page(tftp_page_);
    add_page(http_page_);
}
