#pragma once
// The "Connection" page of the session options: the session's name, its
// protocol, and below them the page of the chosen protocol. An echo
// session keeps its kind and shows the echo page. While the session is
// connected nothing here can be changed.

#include "opt_page.h"
#include "session/host_record.h"

class QCheckBox;
class QLineEdit;
class QStackedWidget;
class CBaudrateComboBox;
class CComPortComboBox;
class CDatabitsComboBox;
class CParityComboBox;
class CProtocolComboBox;
class CStopbitsComboBox;

class CPrivateKeyField;

class COptSsh2Page : public QWidget {
    Q_OBJECT
  public:
    explicit COptSsh2Page(QWidget* parent = nullptr);
    void show_host(const host_record& host);
    // Refuses an empty host or port; otherwise stores the fields.
    bool store(host_record& host, QString& refusal) const;

    QLineEdit& port() { return *port_; }
    QCheckBox& explorer() { return *explorer_; }
    CPrivateKeyField& private_key() { return *private_key_; }
    QLineEdit& jump_host() { return *jump_host_; }

  private:
    QLineEdit* hostname_;
    QLineEdit* port_;
    QLineEdit* user_;
    CPrivateKeyField* private_key_;
    QLineEdit* jump_host_;
    QCheckBox* explorer_;
    QCheckBox* keep_alive_;
    QLineEdit* interval_;
};

class COptTelnetPage : public QWidget {
    Q_OBJECT
  public:
    explicit COptTelnetPage(QWidget* parent = nullptr);
    void show_host(const host_record& host);
    bool store(host_record& host, QString& refusal) const;

  private:
    QLineEdit* hostname_;
    QLineEdit* port_;
};

class COptSerialPage : public QWidget {
    Q_OBJECT
  public:
    explicit COptSerialPage(QWidget* parent = nullptr);
    void show_host(const host_record& host);
    bool store(host_record& host, QString& refusal) const;

  private:
    CComPortComboBox* com_port_;
    CBaudrateComboBox* baudrate_;
    CDatabitsComboBox* databits_;
    CParityComboBox* parity_;
    CStopbitsComboBox* stopbits_;
};

class COptEchoPage : public QWidget {
    Q_OBJECT
  public:
    explicit COptEchoPage(QWidget* parent = nullptr);
    void show_host(const host_record& host);
    bool store(host_record& host, QString& refusal) const;

  private:
    QLineEdit* file_;
};

class CConnectionDlg : public COptDialog {
    Q_OBJECT
  public:
    CConnectionDlg(host_record& host, bool connected, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;
    bool validate_options() override;

    QLineEdit& name() { return *name_; }
    CProtocolComboBox& protocol() { return *protocol_; }
    COptSsh2Page& ssh2() { return *ssh2_; }

  private:
    void show_protocol();

    host_record& host_;
    const bool connected_; // the page only shows the connection then
    QLineEdit* name_;
    CProtocolComboBox* protocol_;
    QStackedWidget* pages_;
    COptSsh2Page* ssh2_;
    COptTelnetPage* telnet_;
    COptSerialPage* serial_;
    COptEchoPage* echo_;
};
