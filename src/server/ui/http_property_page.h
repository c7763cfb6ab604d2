#pragma once
// The "HTTP" page of the Tiny Server settings: edits the HTTP server's
// settings and, on Apply, restarts the server with them before keeping them.

#include "server_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class CInterfaceComboBox;
class CLogLevelComboBox;
class httpd;
class httpd_param;

class CHttpPropertyPage : public CServerPage {
    Q_OBJECT
  public:
    // `save` asks for the deferred save of the configuration.
    CHttpPropertyPage(httpd_param& settings, httpd& server, std::function<void()> save,
                      QWidget* parent = nullptr);

    QCheckBox& enable() { return *enable_; }
    CInterfaceComboBox& interface() { return *interface_; }
    QLineEdit& port() { return *port_; }
    QComboBox& home() { return *home_; }
    QLineEdit& title() { return *title_; }
    CLogLevelComboBox& log_level() { return *log_level_; }

  private:
    // Checks the fields in order, then restarts the server with them.
    bool restart() override;
    void show_settings();
    bool read_fields(httpd_param& out);
    void watch_changes();

    httpd_param& settings_;
    httpd& server_;
    QCheckBox* enable_;
    CInterfaceComboBox* interface_;
    QLineEdit* port_;
    QComboBox* home_;
    QLineEdit* title_;
    CLogLevelComboBox* log_level_;
};
