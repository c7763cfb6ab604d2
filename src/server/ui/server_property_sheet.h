#pragma once
// "Tiny Server": the settings sheet of the built-in servers, one page each.

#include "app/ui/my_sheet.h"

class param_store;
class CTftpPropertyPage;

class CServerPropertySheet : public CMySheet {
    Q_OBJECT
  public:
    explicit CServerPropertySheet(param_store& store, QWidget* parent = nullptr);

    CTftpPropertyPage& tftp_page() { return *tftp_page_; }

  private:
    CTftpPropertyPage* tftp_page_;
};
