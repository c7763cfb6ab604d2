#include "connection_dlg.h"

#include "app/ui/hosts/protocol_combo_box.h"
#include "base/ui/string_table.h"
#include "session/ui/baudrate_combo_box.h"
#include "session/ui/com_port_combo_box.h"
#include "session/ui/private_key_field.h"
#include "session/ui/serial_line_combo_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

std::string trimmed(const QLineEdit& field) {
    return field.text().trimmed().toStdString();
}

std::uint16_t port_of(const QLineEdit& field) {
    return static_cast<std::uint16_t>(field.text().trimmed().toUInt());
}

QLineEdit* port_edit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QIntValidator(0, 65535, edit));
    return edit;
}

// A fixed list whose items carry the values 0, 1, 2, ...
QComboBox* choice_box(QWidget* parent, std::initializer_list<int> texts) {
    auto* box = new QComboBox(parent);
    int value = 0;
    for (const int text : texts)
        box->addItem(tr_id(text), value++);
    return box;
}

void select_value(QComboBox& box, int value) {
    box.setCurrentIndex(box.findData(value));
}

std::uint16_t value_of(const QComboBox& box) {
    return static_cast<std::uint16_t>(std::max(0, box.currentData().toInt()));
}

} // namespace

COptSsh2Page::COptSsh2Page(QWidget* parent)
    : QWidget(parent), hostname_(new QLineEdit(this)), port_(port_edit(this)),
      user_(new QLineEdit(this)), private_key_(new CPrivateKeyField(this)),
      jump_host_(new QLineEdit(this)), explorer_(new QCheckBox(tr_id(ids::session_explorer), this)),
      keep_alive_(new QCheckBox(tr_id(ids::ssh2_keep_alive), this)), interval_(new QLineEdit(this)),
      reconnect_(new QCheckBox(tr_id(ids::auto_reconnect), this)) {
    interval_->setValidator(new QIntValidator(0, 999999, interval_));
    jump_host_->setPlaceholderText(tr_id(ids::jump_host_hint));
    jump_host_->setToolTip(tr_id(ids::jump_host_hint));
    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel(tr_id(ids::keep_alive_interval), this));
    interval->addWidget(interval_);
    interval->addWidget(new QLabel(tr_id(ids::keep_alive_seconds), this));
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::host_label), hostname_);
    form->addRow(tr_id(ids::port_label), port_);
    form->addRow(tr_id(ids::user_name_label), user_);
    form->addRow(tr_id(ids::private_key_label), private_key_);
    form->addRow(tr_id(ids::jump_host_label), jump_host_);
    form->addRow(explorer_);
    form->addRow(keep_alive_);
    form->addRow(interval);
    form->addRow(reconnect_);
    connect(keep_alive_, &QCheckBox::toggled, interval_, &QWidget::setEnabled);
}

void COptSsh2Page::show_host(const host_record& host) {
    const ssh2_param& ssh2 = host.connection.ssh2;
    hostname_->setText(QString::fromStdString(ssh2.hostname));
    port_->setText(QString::number(ssh2.port));
    user_->setText(QString::fromStdString(ssh2.username));
    private_key_->set_path(QString::fromStdString(ssh2.private_key));
    jump_host_->setText(QString::fromStdString(ssh2.jump_host));
    explorer_->setChecked(host.view_kind == view_explorer);
    keep_alive_->setChecked(ssh2.keep_alive);
    interval_->setText(QString::number(ssh2.interval));
    interval_->setEnabled(ssh2.keep_alive);
    reconnect_->setChecked(ssh2.auto_reconnect);
}

bool COptSsh2Page::store(host_record& host, QString& refusal) const {
    if (trimmed(*hostname_).empty()) {
        refusal = tr_id(ids::ssh2_host_missing);
        return false;
    }
    if (trimmed(*port_).empty()) {
        refusal = tr_id(ids::ssh2_port_missing);
        return false;
    }
    ssh2_param& ssh2 = host.connection.ssh2;
    ssh2.hostname = trimmed(*hostname_);
    ssh2.port = port_of(*port_);
    ssh2.username = trimmed(*user_);
    ssh2.private_key = private_key_->path().toStdString();
    ssh2.jump_host = trimmed(*jump_host_);
    ssh2.keep_alive = keep_alive_->isChecked();
    ssh2.interval = interval_->text().toUInt();
    ssh2.auto_reconnect = reconnect_->isChecked();
    host.view_kind = explorer_->isChecked() ? view_explorer : view_terminal;
    return true;
}

COptTelnetPage::COptTelnetPage(QWidget* parent)
    : QWidget(parent), hostname_(new QLineEdit(this)), port_(port_edit(this)),
      reconnect_(new QCheckBox(tr_id(ids::auto_reconnect), this)) {
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::host_label), hostname_);
    form->addRow(tr_id(ids::port_label), port_);
    form->addRow(reconnect_);
}

void COptTelnetPage::show_host(const host_record& host) {
    hostname_->setText(QString::fromStdString(host.connection.telnet.hostname));
    port_->setText(QString::number(host.connection.telnet.port));
    reconnect_->setChecked(host.connection.telnet.auto_reconnect);
}

bool COptTelnetPage::store(host_record& host, QString& refusal) const {
    if (trimmed(*hostname_).empty()) {
        refusal = tr_id(ids::telnet_host_missing);
        return false;
    }
    if (trimmed(*port_).empty()) {
        refusal = tr_id(ids::telnet_port_missing);
        return false;
    }
    host.connection.telnet.hostname = trimmed(*hostname_);
    host.connection.telnet.port = port_of(*port_);
    host.connection.telnet.auto_reconnect = reconnect_->isChecked();
    return true;
}

COptSerialPage::COptSerialPage(QWidget* parent)
    : QWidget(parent), com_port_(new CComPortComboBox(this)),
      baudrate_(new CBaudrateComboBox(this)), databits_(new CDatabitsComboBox(this)),
      parity_(new CParityComboBox(this)), stopbits_(new CStopbitsComboBox(this)),
      flow_(choice_box(
          this, {ids::serial_flow_none, ids::serial_flow_rts_cts, ids::serial_flow_xon_xoff})),
      enter_(
          choice_box(this, {ids::serial_enter_cr, ids::serial_enter_lf, ids::serial_enter_crlf})),
      local_echo_(new QCheckBox(tr_id(ids::serial_local_echo), this)) {
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::com_port_label), com_port_);
    form->addRow(tr_id(ids::baud_rate_label), baudrate_);
    form->addRow(tr_id(ids::data_bits_label), databits_);
    form->addRow(tr_id(ids::parity_label), parity_);
    form->addRow(tr_id(ids::stop_bits_label), stopbits_);
    form->addRow(tr_id(ids::serial_flow_label), flow_);
    form->addRow(tr_id(ids::serial_enter_label), enter_);
    form->addRow(local_echo_);
}

void COptSerialPage::show_host(const host_record& host) {
    const serial_param& serial = host.connection.serial;
    if (serial.device.empty())
        com_port_->select_port(serial.com_port);
    else
        com_port_->select_device(serial.device);
    baudrate_->select_baudrate(serial.baudrate);
    databits_->select_value(serial.databits);
    parity_->select_value(serial.parity);
    stopbits_->select_value(serial.stopbits);
    select_value(*flow_, serial.flow);
    select_value(*enter_, serial.line_ending);
    local_echo_->setChecked(serial.local_echo);
}

void COptSerialPage::lock_port() {
    com_port_->setEnabled(false);
}

bool COptSerialPage::store(host_record& host, QString& refusal) const {
    if (com_port_->port() == 0 && com_port_->device().empty()) {
        refusal = tr_id(ids::invalid_com_port);
        return false;
    }
    if (!store_line(host, refusal)) return false;
    serial_param& serial = host.connection.serial;
    serial.device = com_port_->device();
    if (serial.device.empty()) serial.com_port = static_cast<std::uint16_t>(com_port_->port());
    return true;
}

bool COptSerialPage::store_line(host_record& host, QString& refusal) const {
    if (baudrate_->baudrate() == 0) {
        refusal = tr_id(ids::invalid_baud_rate);
        return false;
    }
    serial_param& serial = host.connection.serial;
    serial.baudrate = baudrate_->baudrate();
    serial.databits = static_cast<std::uint16_t>(databits_->value());
    serial.parity = static_cast<std::uint16_t>(parity_->value());
    serial.stopbits = static_cast<std::uint16_t>(stopbits_->value());
    serial.flow = value_of(*flow_);
    serial.line_ending = value_of(*enter_);
    serial.local_echo = local_echo_->isChecked();
    return true;
}

COptEchoPage::COptEchoPage(QWidget* parent) : QWidget(parent), file_(new QLineEdit(this)) {
    auto* browse = new QPushButton(tr_id(ids::browse_button), this);
    auto* row = new QHBoxLayout;
    row->addWidget(file_);
    row->addWidget(browse);
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::local_file_label), row);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), file_->text(),
                                                          tr_id(ids::all_files_filter));
        if (!file.isEmpty()) file_->setText(file);
    });
}

void COptEchoPage::show_host(const host_record& host) {
    file_->setText(QString::fromStdString(host.connection.echo.file));
}

bool COptEchoPage::store(host_record& host, QString&) const {
    host.connection.echo.file = file_->text().toStdString();
    return true;
}

CConnectionDlg::CConnectionDlg(host_record& host, bool connected, QWidget* parent)
    : COptDialog(ids::session_connection, parent), host_(host), connected_(connected),
      live_line_(connected && host.connection.kind == kind_serial), name_(new QLineEdit(this)),
      protocol_(new CProtocolComboBox(this)), pages_(new QStackedWidget(this)),
      ssh2_(new COptSsh2Page(this)), telnet_(new COptTelnetPage(this)),
      serial_(new COptSerialPage(this)), echo_(new COptEchoPage(this)) {
    // The pages sit at the indexes of their kinds.
    for (QWidget* page : std::initializer_list<QWidget*>{ssh2_, telnet_, serial_, echo_})
        pages_->addWidget(page);
    if (host_.connection.kind == kind_echo)
        protocol_->addItem(tr_id(ids::protocol_echo), kind_echo);
    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::session_name_label), name_);
    form->addRow(tr_id(ids::session_protocol_label), protocol_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(pages_);
    layout->addStretch();
    connect(protocol_, &QComboBox::currentIndexChanged, this, &CConnectionDlg::show_protocol);
    connect(name_, &QLineEdit::textEdited, this, [this] { set_modified(true); });
    if (live_line_) {
        name_->setEnabled(false);
        protocol_->setEnabled(false);
        serial_->lock_port();
    } else {
        setEnabled(!connected);
    }
}

void CConnectionDlg::read_options() {
    name_->setText(QString::fromStdString(host_.name));
    protocol_->select_kind(host_.connection.kind);
    ssh2_->show_host(host_);
    telnet_->show_host(host_);
    serial_->show_host(host_);
    echo_->show_host(host_);
    show_protocol();
}

void CConnectionDlg::show_protocol() {
    const int kind = protocol_->kind();
    pages_->setVisible(kind >= 0);
    if (kind >= 0) pages_->setCurrentIndex(kind);
    set_modified(true);
}

bool CConnectionDlg::validate_options() {
    if (live_line_) {
        QString refusal;
        host_record checked = host_;
        if (serial_->store_line(checked, refusal)) return true;
        report_error(refusal);
        return false;
    }
    if (connected_) return true;
    if (name_->text().trimmed().isEmpty()) {
        report_error(tr_id(ids::session_name_missing));
        return false;
    }
    QString refusal;
    host_record checked = host_;
    bool stored = true;
    switch (protocol_->kind()) {
    case kind_ssh2: stored = ssh2_->store(checked, refusal); break;
    case kind_telnet: stored = telnet_->store(checked, refusal); break;
    case kind_serial: stored = serial_->store(checked, refusal); break;
    case kind_echo: stored = echo_->store(checked, refusal); break;
    default: break; // a protocol this program does not know stays as it was
    }
    if (!stored) report_error(refusal);
    return stored;
}

void CConnectionDlg::write_options() {
    QString ignored;
    if (live_line_) serial_->store_line(host_, ignored);
    if (connected_) return;
    switch (protocol_->kind()) {
    case kind_ssh2: ssh2_->store(host_, ignored); break;
    case kind_telnet: telnet_->store(host_, ignored); break;
    case kind_serial: serial_->store(host_, ignored); break;
    case kind_echo: echo_->store(host_, ignored); break;
    default: break;
    }
    if (protocol_->kind() >= 0) host_.connection.kind = protocol_->kind();
    host_.name = name_->text().trimmed().toStdString();
}
