#include "server_property_sheet.h"

#include "app/param_store.h"
#include "app/ui/string_table.h"
#include "server/tftpd.h"
#include "tftp_property_page.h"

// The pages stand in the order DHCP, TFTP, HTTP; each restarts its own
// server with what it applies.
CServerPropertySheet::CServerPropertySheet(param_store& store, QWidget* parent)
    : CMySheet(ids::tiny_server_sheet, ok_button | cancel_button | apply_button, parent),
      tftp_page_(new CTftpPropertyPage(store.tftpd_settings(), tftpd::instance(),
                                       [&store] { store.schedule_save(); })) {
    add_page(tftp_page_);
}
