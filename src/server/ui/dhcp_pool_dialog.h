#pragma once
// "DHCP Pool": edits one pool of the DHCP server, a dynamic range or a
// static binding, and refuses OK until every field holds.

#include "server/dhcp_pool.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

class CDhcpPoolDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CDhcpPoolDlg(const dhcp_pool& pool, QWidget* parent = nullptr);

    // The pool as edited; meaningful once the dialog was accepted.
    const dhcp_pool& pool() const { return pool_; }

    // Checks the fields in order; the first invalid one is shown and the
    // dialog stays open.
    void accept() override;

    // Shows an error to the user; replaceable so that tests can read it.
    void set_error_box(std::function<void(const QString&)> show) { show_error_ = std::move(show); }

    QComboBox& type() { return *type_; }
    QLineEdit& address() { return *address_; }
    QLineEdit& count_or_mac() { return *count_or_mac_; }
    QLineEdit& lease_minutes() { return *lease_minutes_; }
    QLineEdit& boot_file() { return *boot_file_; }
    // Empty stands for this machine.
    QLineEdit& tftp_server() { return *tftp_server_; }
    QLineEdit& subnet() { return *subnet_; }
    QLineEdit& router() { return *router_; }
    QLabel& address_label() { return *address_label_; }
    QLabel& count_or_mac_label() { return *count_or_mac_label_; }

  private:
    void show_type(bool dynamic);
    // The fields as a pool; the id of the first invalid one's message, or 0.
    int read_fields(dhcp_pool& out) const;

    dhcp_pool pool_;
    std::function<void(const QString&)> show_error_;
    QComboBox* type_;
    QLabel* address_label_;
    QLineEdit* address_;
    QLabel* count_or_mac_label_;
    QLineEdit* count_or_mac_;
    QLineEdit* lease_minutes_;
    QLineEdit* boot_file_;
    QLineEdit* tftp_server_;
    QLineEdit* subnet_;
    QLineEdit* router_;
};
