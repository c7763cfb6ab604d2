#pragma once
// The "Connection" page of the session options: the session's name, its
// protocol, and below them the page of the chosen protocol. An echo
// session keeps its kind and shows the echo page. While the session is
// connected nothing here can be changed, but for the line settings of a
// serial port, which the open port takes at once.

#include "opt_page.h"
#include "session/host_record.h"

class QCheckBox;
class QComboBox;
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
    QCheckBox* reconnect_;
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
    QCheckBox* reconnect_;
};

class COptSerialPage : public QWidget {
    Q_OBJECT
  public:
    explicit COptSerialPage(QWidget* parent = nullptr);
    void show_host(const host_record& host);
    // Refuses a missing port or speed; otherwise stores the fields.
    bool store(host_record& host, QString& refusal) const;
    // Only what an open port can change: speed, frame, flow control, what
    // Enter sends and the local echo; the port itself is locked.
    void lock_port();
    bool store_line(host_record& host, QString& refusal) const;

    CComPortComboBox& com_port() { return *com_port_; }
    CBaudrateComboBox& baudrate() { return *baudrate_; }
    QComboBox& flow() { return *flow_; }
    QComboBox& enter() { return *enter_; }
    QCheckBox& local_echo() { return *local_echo_; }

  private:
    CComPortComboBox* com_port_;
    CBaudrateComboBox* baudrate_;
    CDatabitsComboBox* databits_;
    CParityComboBox* parity_;
    CStopbitsComboBox* stopbits_;
    QComboBox* flow_;
    QComboBox* enter_;
    QCheckBox* local_echo_;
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
    COptSerialPage& serial() { return *serial_; }

  private:
    void show_protocol();

    host_record& host_;
    const bool connected_; // the page only shows the connection then
    // A connected serial session: the line settings stay open to change.
    const bool live_line_;
    QLineEdit* name_;
    CProtocolComboBox* protocol_;
    QStackedWidget* pages_;
    COptSsh2Page* ssh2_;
    COptTelnetPage* telnet_;
    COptSerialPage* serial_;
    COptEchoPage* echo_;
};
