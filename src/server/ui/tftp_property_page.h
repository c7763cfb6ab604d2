#pragma once
// The "TFTP" page of the Tiny Server settings: edits the TFTP server's
// settings and, on Apply, restarts the server with them before keeping them.

#include "server_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class CInterfaceComboBox;
class CLogLevelComboBox;
class tftpd;
class tftpd_param;

class CTftpPropertyPage : public CServerPage {
    Q_OBJECT
  public:
    // `save` asks for the deferred save of the configuration.
    CTftpPropertyPage(tftpd_param& settings, tftpd& server, std::function<void()> save,
                      QWidget* parent = nullptr);

    QCheckBox& enable() { return *enable_; }
    CInterfaceComboBox& interface() { return *interface_; }
    QLineEdit& port() { return *port_; }
    QComboBox& download_path() { return *download_path_; }
    QComboBox& upload_path() { return *upload_path_; }
    QLineEdit& timeout() { return *timeout_; }
    QLineEdit& max_retry() { return *max_retry_; }
    QCheckBox& read_enable() { return *read_enable_; }
    QCheckBox& write_enable() { return *write_enable_; }
    QCheckBox& negotiate_options() { return *negotiate_options_; }
    CLogLevelComboBox& log_level() { return *log_level_; }

  private:
    // Checks the fields in order, then restarts the server with them.
    bool restart() override;
    void show_settings();
    // The fields as settings; false after showing the first invalid one's message.
    bool read_fields(tftpd_param& out);
    void watch_changes();

    tftpd_param& settings_;
    tftpd& server_;
    QCheckBox* enable_;
    CInterfaceComboBox* interface_;
    QLineEdit* port_;
    QComboBox* download_path_;
    QComboBox* upload_path_;
    QLineEdit* timeout_;
    QLineEdit* max_retry_;
    QCheckBox* read_enable_;
    QCheckBox* write_enable_;
    QCheckBox* path_restriction_;
    QCheckBox* negotiate_options_;
    CLogLevelComboBox* log_level_;
};
