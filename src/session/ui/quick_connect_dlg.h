#pragma once
// "Quick Connect": a new host made from a protocol, an address and, for
// serial lines, the line settings; the caller opens it and, when asked to,
// keeps it in the catalogue.

#include "session/host_record.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CBaudrateComboBox;
class CComPortComboBox;
class CDatabitsComboBox;
class CParityComboBox;
class CPrivateKeyField;
class CStopbitsComboBox;

class CQuickConnectDlg : public QDialog {
    Q_OBJECT
  public:
    // The session starts from `start`: its terminal settings are kept, the
    // name and connection are the dialog's.
    explicit CQuickConnectDlg(QWidget* parent = nullptr, host_record start = make_host_record());

    // Valid after OK.
    const host_record& host() const { return host_; }
    bool save_session() const;

    // The protocol choice: kind_ssh2, kind_telnet or kind_serial.
    void choose_protocol(int kind);
    int protocol() const;
    bool connect_enabled() const;

    QLineEdit& hostname() { return *hostname_; }
    QLineEdit& port() { return *port_; }
    QLineEdit& user() { return *user_; }
    CPrivateKeyField& private_key() { return *private_key_; }
    QCheckBox& explorer() { return *explorer_; }
    QCheckBox& save() { return *save_; }
    CComPortComboBox& com_port() { return *com_port_; }
    CBaudrateComboBox& baudrate() { return *baudrate_; }

    void accept() override;

  private:
    void show_controls();
    void update_connect();

    host_record host_;
    QComboBox* protocol_;
    QLineEdit* hostname_;
    QLineEdit* port_;
    QLineEdit* user_;
    CPrivateKeyField* private_key_;
    QCheckBox* explorer_;
    CComPortComboBox* com_port_;
    CBaudrateComboBox* baudrate_;
    CDatabitsComboBox* databits_;
    CParityComboBox* parity_;
    CStopbitsComboBox* stopbits_;
    QCheckBox* save_;
    QPushButton* connect_;
    QList<QWidget*> network_rows_; // shown for SSH2 and Telnet
    QList<QWidget*> ssh2_rows_;
    QList<QWidget*> serial_rows_;
    bool port_typed_ = false; // the user's port stays when the protocol changes
};
