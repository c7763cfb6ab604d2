#pragma once
// "Tiny Server": the settings sheet of the built-in servers, one page each,
// every page with the server it applies its settings to.

#include "base/ui/my_sheet.h"

class param_store;
class tiny_servers;
class CDhcpPropertyPage;
class CTftpPropertyPage;
class CHttpPropertyPage;

class CServerPropertySheet : public CMySheet {
    Q_OBJECT
  public:
    // `store` and `servers` outlive the sheet.
    CServerPropertySheet(param_store& store, tiny_servers& servers, QWidget* parent = nullptr);

    CDhcpPropertyPage& dhcp_page() { return *dhcp_page_; }
    CTftpPropertyPage& tftp_page() { return *tftp_page_; }
    CHttpPropertyPage& http_page() { return *http_page_; }

  private:
    CDhcpPropertyPage* dhcp_page_;
    CTftpPropertyPage* tftp_page_;
    CHttpPropertyPage* http_page_;
};
