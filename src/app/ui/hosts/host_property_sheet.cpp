#include "host_property_sheet.h"

#include "base/ui/string_table.h"
#include "base/ui/theme_icon.h"
#include "protocol_combo_box.h"
#include "session/ui/baudrate_combo_box.h"
#include "session/ui/com_port_combo_box.h"
#include "session/ui/private_key_field.h"
#include "session/ui/serial_line_combo_boxes.h"
#include "session/ui/tunnel_list.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

void set_header(QWizardPage& page, int title, int subtitle) {
    page.setTitle(tr_id(title));
    page.setSubTitle(tr_id(subtitle));
}

std::uint16_t port_of(const QLineEdit& field) {
    return static_cast<std::uint16_t>(field.text().toUInt());
}

} // namespace

CHostPropertySheet::CHostPropertySheet(host_record host, QWidget* parent)
    : QWizard(parent), host_(std::move(host)) {
    setWindowTitle(tr_id(ids::wizard_title));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    setButtonText(QWizard::BackButton, tr_id(ids::wizard_back));
    setButtonText(QWizard::NextButton, tr_id(ids::wizard_next));
    setButtonText(QWizard::FinishButton, tr_id(ids::wizard_finish));
    setButtonText(QWizard::CancelButton, tr_id(ids::button_cancel));
    setPixmap(QWizard::LogoPixmap, theme_icon(QStringLiteral("computer")).pixmap(48, 48));
    setPage(protocol_page, new CProtocolPropertyPage(host_, this));
    setPage(ssh2_page, new CSsh2PropertyPage(host_, this));
    setPage(telnet_page, new CTelnetPropertyPage(host_, this));
    setPage(serial_page, new CSerialPropertyPage(host_, this));
    setPage(hostname_page, new CHostnamePropertyPage(host_, this));
    setPage(tunnels_page, new CTunnelsPropertyPage(host_, this));
    setStartId(protocol_page);
}

CProtocolPropertyPage::CProtocolPropertyPage(host_record& host, QWidget* parent)
    : QWizardPage(parent), host_(host), protocol_(new CProtocolComboBox(this)) {
    set_header(*this, ids::wizard_choose_protocol, ids::wizard_choose_protocol_sub);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr_id(ids::wizard_intro), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(tr_id(ids::wizard_protocol_prompt), this));
    layout->addWidget(protocol_);
    layout->addStretch();
    connect(protocol_, &QComboBox::currentIndexChanged, this, [this] {
        if (protocol_->kind() >= 0) host_.connection.kind = protocol_->kind();
    });
}

void CProtocolPropertyPage::initializePage() {
    if (protocol_->findData(host_.connection.kind) < 0) host_.connection.kind = kind_ssh2;
    protocol_->select_kind(host_.connection.kind);
}

int CProtocolPropertyPage::nextId() const {
    switch (host_.connection.kind) {
    case kind_telnet: return CHostPropertySheet::telnet_page;
    case kind_serial: return CHostPropertySheet::serial_page;
    default: return CHostPropertySheet::ssh2_page;
    }
}

CSsh2PropertyPage::CSsh2PropertyPage(host_record& host, QWidget* parent)
    : QWizardPage(parent), host_(host), hostname_(new QLineEdit(this)), port_(new QLineEdit(this)),
      user_(new QLineEdit(this)), private_key_(new CPrivateKeyField(this)),
      jump_host_(new QLineEdit(this)),
      explorer_(new QCheckBox(tr_id(ids::open_as_explorer), this)) {
    set_header(*this, ids::wizard_protocol_parameter, ids::wizard_ssh2_sub);
    jump_host_->setPlaceholderText(tr_id(ids::jump_host_hint));
    jump_host_->setToolTip(tr_id(ids::jump_host_hint));
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::hostname_label), hostname_);
    form->addRow(tr_id(ids::port_label), port_);
    form->addRow(tr_id(ids::username_label), user_);
    form->addRow(tr_id(ids::private_key_label), private_key_);
    form->addRow(tr_id(ids::jump_host_label), jump_host_);
    form->addRow(explorer_);
    for (QLineEdit* field : {hostname_, port_, user_, &private_key_->edit(), jump_host_})
        connect(field, &QLineEdit::textEdited, this, &CSsh2PropertyPage::store);
    connect(explorer_, &QCheckBox::toggled, this, &CSsh2PropertyPage::store);
}

void CSsh2PropertyPage::initializePage() {
    const ssh2_param& ssh2 = host_.connection.ssh2;
    const QSignalBlocker quiet(explorer_);
    hostname_->setText(QString::fromStdString(ssh2.hostname));
    port_->setText(QString::number(ssh2.port));
    user_->setText(QString::fromStdString(ssh2.username));
    private_key_->set_path(QString::fromStdString(ssh2.private_key));
    jump_host_->setText(QString::fromStdString(ssh2.jump_host));
    explorer_->setChecked(host_.view_kind == view_explorer);
    emit completeChanged();
}

void CSsh2PropertyPage::store() {
    ssh2_param& ssh2 = host_.connection.ssh2;
    ssh2.hostname = hostname_->text().toStdString();
    ssh2.port = port_of(*port_);
    ssh2.username = user_->text().toStdString();
    ssh2.private_key = private_key_->path().toStdString();
    ssh2.jump_host = jump_host_->text().trimmed().toStdString();
    host_.view_kind = explorer_->isChecked() ? view_explorer : view_terminal;
    emit completeChanged();
}

int CSsh2PropertyPage::nextId() const {
    return host_.view_kind == view_explorer ? CHostPropertySheet::hostname_page
                                            : CHostPropertySheet::tunnels_page;
}

CTunnelsPropertyPage::CTunnelsPropertyPage(host_record& host, QWidget* parent)
    : QWizardPage(parent), host_(host), tunnels_(new CTunnelList(this)) {
    set_header(*this, ids::tunnels_title, ids::wizard_tunnels_sub);
    (new QVBoxLayout(this))->addWidget(tunnels_);
    connect(tunnels_, &CTunnelList::changed, this,
            [this] { host_.connection.ssh2.forwards = tunnels_->rules(); });
}

void CTunnelsPropertyPage::initializePage() {
    tunnels_->set_rules(host_.connection.ssh2.forwards);
}

bool CSsh2PropertyPage::isComplete() const {
    return !hostname_->text().isEmpty() && !port_->text().isEmpty();
}

CTelnetPropertyPage::CTelnetPropertyPage(host_record& host, QWidget* parent)
    : QWizardPage(parent), host_(host), hostname_(new QLineEdit(this)), port_(new QLineEdit(this)) {
    set_header(*this, ids::wizard_protocol_parameter, ids::wizard_telnet_sub);
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::hostname_label), hostname_);
    form->addRow(tr_id(ids::port_label), port_);
    for (QLineEdit* field : {hostname_, port_})
        connect(field, &QLineEdit::textEdited, this, &CTelnetPropertyPage::store);
}

void CTelnetPropertyPage::initializePage() {
    hostname_->setText(QString::fromStdString(host_.connection.telnet.hostname));
    port_->setText(QString::number(host_.connection.telnet.port));
    emit completeChanged();
}

void CTelnetPropertyPage::store() {
    host_.connection.telnet.hostname = hostname_->text().toStdString();
    host_.connection.telnet.port = port_of(*port_);
    emit completeChanged();
}

bool CTelnetPropertyPage::isComplete() const {
    return !hostname_->text().isEmpty() && !port_->text().isEmpty();
}

CSerialPropertyPage::CSerialPropertyPage(host_record& host, QWidget* parent)
    : QWizardPage(parent), host_(host), com_port_(new CComPortComboBox(this)),
      baudrate_(new CBaudrateComboBox(this)), databits_(new CDatabitsComboBox(this)),
      parity_(new CParityComboBox(this)), stopbits_(new CStopbitsComboBox(this)) {
    set_header(*this, ids::wizard_protocol_parameter, ids::wizard_serial_sub);
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::com_port_label), com_port_);
    form->addRow(tr_id(ids::baud_rate_label), baudrate_);
    form->addRow(tr_id(ids::data_bits_label), databits_);
    form->addRow(tr_id(ids::parity_label), parity_);
    form->addRow(tr_id(ids::stop_bits_label), stopbits_);
    for (QComboBox* box :
         std::initializer_list<QComboBox*>{com_port_, baudrate_, databits_, parity_, stopbits_})
        connect(box, &QComboBox::currentTextChanged, this, &CSerialPropertyPage::store);
}

void CSerialPropertyPage::initializePage() {
    const serial_param serial = host_.connection.serial; // the selectors store as they change
    if (serial.device.empty())
        com_port_->select_port(serial.com_port);
    else
        com_port_->select_device(serial.device);
    baudrate_->select_baudrate(serial.baudrate);
    databits_->select_value(serial.databits);
    parity_->select_value(serial.parity);
    stopbits_->select_value(serial.stopbits);
    store();
}

void CSerialPropertyPage::store() {
    serial_param& serial = host_.connection.serial;
    serial.device = com_port_->device();
    if (serial.device.empty()) serial.com_port = static_cast<std::uint16_t>(com_port_->port());
    serial.baudrate = baudrate_->baudrate();
    if (databits_->value() >= 0) serial.databits = static_cast<std::uint16_t>(databits_->value());
    if (parity_->value() >= 0) serial.parity = static_cast<std::uint16_t>(parity_->value());
    if (stopbits_->value() >= 0) serial.stopbits = static_cast<std::uint16_t>(stopbits_->value());
    emit completeChanged();
}

bool CSerialPropertyPage::isComplete() const {
    return (com_port_->port() != 0 || !com_port_->device().empty()) && baudrate_->baudrate() != 0;
}

CHostnamePropertyPage::CHostnamePropertyPage(host_record& host, QWidget* parent)
    : QWizardPage(parent), host_(host), name_(new QLineEdit(this)) {
    set_header(*this, ids::wizard_host_name, ids::wizard_host_name_sub);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr_id(ids::wizard_name_prompt), this));
    layout->addWidget(name_);
    layout->addStretch();
    connect(name_, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
}

void CHostnamePropertyPage::initializePage() {
    const std::string& name = host_.name.empty() ? host_.connection.title() : host_.name;
    name_->setText(QString::fromStdString(name));
}

bool CHostnamePropertyPage::isComplete() const {
    return !name_->text().isEmpty();
}

bool CHostnamePropertyPage::validatePage() {
    host_.name = name_->text().toStdString();
    return true;
}
