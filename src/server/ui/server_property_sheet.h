#pragma once
// "Tiny Server": the settings sheet of the built-in servers, one page each.

#include "base/ui/my_sheet.h"

class param_store;
class CDhcpPropertyPage;
class CTftpPropertyPage;
class CHttpPropertyPage;

class CServerPropertySheet : public CMySheet {
    Q_OBJECT
  public:
    explicit CServerPropertySheet(param_store& store, QWidget* parent = nullptr);

    CDhcpPropertyPage& dhcp_page() { return *dhcp_page_; }
    CTftpPropertyPage& tftp_page() { return *tftp_page_; }
    CHttpPropertyPage& http_page() { return *http_page_; }

  private:
    CDhcpPropertyPage* dhcp_page_;
    CTftpPropertyPage* tftp_page_;
    CHttpPropertyPage* http_page_;
};
