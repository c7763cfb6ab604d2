#pragma once
// The new-host wizard: the protocol, its parameters (for an SSH2 terminal
// also its forwarded ports), then the host's name.
// Every page writes into one record as the user types, and shows the
// record's current values when it is entered.

#include "session/host_record.h"

#include <QWizard>

class QCheckBox;
class QLineEdit;
class CBaudrateComboBox;
class CComPortComboBox;
class CDatabitsComboBox;
class CParityComboBox;
class CProtocolComboBox;
class CStopbitsComboBox;

class CHostPropertySheet : public QWizard {
    Q_OBJECT
  public:
    enum page_id : int {
        protocol_page = 0,
        ssh2_page = 1,
        telnet_page = 2,
        serial_page = 3,
        hostname_page = 4,
        tunnels_page = 5,
    };

    explicit CHostPropertySheet(host_record host, QWidget* parent = nullptr);

    const host_record& host() const { return host_; }

  private:
    host_record host_;
};

class CProtocolPropertyPage : public QWizardPage {
    Q_OBJECT
  public:
    CProtocolPropertyPage(host_record& host, QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override;

    CProtocolComboBox& protocol() { return *protocol_; }

  private:
    host_record& host_;
    CProtocolComboBox* protocol_;
};

class CPrivateKeyField;

class CSsh2PropertyPage : public QWizardPage {
    Q_OBJECT
  public:
    CSsh2PropertyPage(host_record& host, QWidget* parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
    // An explorer forwards no ports and skips the Tunnels page.
    int nextId() const override;

    QLineEdit& hostname() { return *hostname_; }
    QLineEdit& port() { return *port_; }
    QLineEdit& user() { return *user_; }
    CPrivateKeyField& private_key() { return *private_key_; }
    QLineEdit& jump_host() { return *jump_host_; }
    QCheckBox& explorer() { return *explorer_; }

  private:
    void store();

    host_record& host_;
    QLineEdit* hostname_;
    QLineEdit* port_;
    QLineEdit* user_;
    CPrivateKeyField* private_key_;
    QLineEdit* jump_host_;
    QCheckBox* explorer_;
};

class CTunnelList;

class CTunnelsPropertyPage : public QWizardPage {
    Q_OBJECT
  public:
    CTunnelsPropertyPage(host_record& host, QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return CHostPropertySheet::hostname_page; }

    CTunnelList& tunnels() { return *tunnels_; }

  private:
    host_record& host_;
    CTunnelList* tunnels_;
};

class CTelnetPropertyPage : public QWizardPage {
    Q_OBJECT
  public:
    CTelnetPropertyPage(host_record& host, QWidget* parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return CHostPropertySheet::hostname_page; }

    QLineEdit& hostname() { return *hostname_; }
    QLineEdit& port() { return *port_; }

  private:
    void store();

    host_record& host_;
    QLineEdit* hostname_;
    QLineEdit* port_;
};

class CSerialPropertyPage : public QWizardPage {
    Q_OBJECT
  public:
    CSerialPropertyPage(host_record& host, QWidget* parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return CHostPropertySheet::hostname_page; }

    CComPortComboBox& com_port() { return *com_port_; }
    CBaudrateComboBox& baudrate() { return *baudrate_; }

  private:
    void store();

    host_record& host_;
    CComPortComboBox* com_port_;
    CBaudrateComboBox* baudrate_;
    CDatabitsComboBox* databits_;
    CParityComboBox* parity_;
    CStopbitsComboBox* stopbits_;
};

class CHostnamePropertyPage : public QWizardPage {
    Q_OBJECT
  public:
    CHostnamePropertyPage(host_record& host, QWidget* parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override; // Finish stores the name
    int nextId() const override { return -1; }

    QLineEdit& name() { return *name_; }

  private:
    host_record& host_;
    QLineEdit* name_;
};
