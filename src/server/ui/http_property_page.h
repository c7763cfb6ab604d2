#pragma once
// The "HTTP" page of the Tiny Server settings: edits the HTTP server's
// settings and, on Apply, restarts the server with them before keeping them.

#include "app/ui/my_sheet.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class CInterfaceComboBox;
class CLogLevelComboBox;
class httpd;
class httpd_param;

class CHttpPropertyPage : public CMyPage {
    Q_OBJECT
  public:
    // `save` asks for the deferred save of the configuration.
    CHttpPropertyPage(httpd_param& settings, httpd& server, std::function<void()> save,
                      QWidget* parent = nullptr);

    // Checks the interface and the port, stops the server, starts it again
    // when enabled, and only then keeps the new settings. False, after
    // telling the user why, when a field is invalid or the server did not start.
    bool apply_page() override;

    // Shows an error to the user; replaceable so that tests can read it.
    void set_error_box(std::function<void(const QString&)> show) { show_error_ = std::move(show); }

    QCheckBox& enable() { return *enable_; }
    CInterfaceComboBox& interface() { return *interface_; }
    QLineEdit& port() { return *port_; }
    QComboBox& home() { return *home_; }
    QLineEdit& title() { return *title_; }
    CLogLevelComboBox& log_level() { return *log_level_; }

  private:
    void show_settings();
    bool read_fields(httpd_param& out);
    QWidget* home_row();
    void watch_changes();

    httpd_param& settings_;
    httpd& server_;
    std::function<void()> save_;
    std::function<void(const QString&)> show_error_;
    QCheckBox* enable_;
    CInterfaceComboBox* interface_;
    QLineEdit* port_;
    QComboBox* home_;
    QLineEdit* title_;
    CLogLevelComboBox* log_level_;
};
