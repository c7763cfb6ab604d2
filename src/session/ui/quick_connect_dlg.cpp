#include "quick_connect_dlg.h"

#include "base/ui/string_table.h"
#include "baudrate_combo_box.h"
#include "com_port_combo_box.h"
#include "private_key_field.h"
#include "serial_line_combo_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::uint16_t default_port(int kind) {
    return kind == kind_telnet ? 23 : 22;
}

} // namespace

CQuickConnectDlg::CQuickConnectDlg(QWidget* parent, host_record start)
    : QDialog(parent), host_(std::move(start)), protocol_(new QComboBox(this)),
      hostname_(new QLineEdit(this)), port_(new QLineEdit(this)), user_(new QLineEdit(this)),
      private_key_(new CPrivateKeyField(this)),
      explorer_(new QCheckBox(tr_id(ids::open_as_explorer), this)),
      com_port_(new CComPortComboBox(this)), baudrate_(new CBaudrateComboBox(this)),
      databits_(new CDatabitsComboBox(this)), parity_(new CParityComboBox(this)),
      stopbits_(new CStopbitsComboBox(this)), save_(new QCheckBox(tr_id(ids::save_session), this)) {
    setWindowTitle(tr_id(ids::quick_connect_title));
    protocol_->addItem(tr_id(ids::protocol_ssh2), kind_ssh2);
    protocol_->addItem(tr_id(ids::protocol_telnet), kind_telnet);
    protocol_->addItem(tr_id(ids::protocol_serial), kind_serial);
    port_->setValidator(nullptr);

    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::protocol_label), protocol_);
    auto add = [&](int label, QWidget* field, QList<QWidget*>& rows) {
        auto* text = new QLabel(tr_id(label), this);
        form->addRow(text, field);
        rows << text << field;
    };
    add(ids::hostname_label, hostname_, network_rows_);
    add(ids::port_label, port_, network_rows_);
    add(ids::user_label, user_, ssh2_rows_);
    add(ids::private_key_label, private_key_, ssh2_rows_);
    form->addRow(explorer_);
    ssh2_rows_ << explorer_;
    add(ids::port_label, com_port_, serial_rows_);
    add(ids::baud_rate_label, baudrate_, serial_rows_);
    add(ids::data_bits_label, databits_, serial_rows_);
    add(ids::parity_label, parity_, serial_rows_);
    add(ids::stop_bits_label, stopbits_, serial_rows_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect_ = buttons->button(QDialogButtonBox::Ok);
    connect_->setText(tr_id(ids::connect_button));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(save_);
    layout->addWidget(buttons);

    com_port_->select_port(1);
    baudrate_->select_baudrate(115200);
    databits_->select_value(8);
    parity_->select_value(0);
    stopbits_->select_value(0);
    port_->setText(QString::number(default_port(kind_ssh2)));

    connect(protocol_, &QComboBox::currentIndexChanged, this, [this] {
        if (!port_typed_) port_->setText(QString::number(default_port(protocol())));
        show_controls();
        if (protocol() != kind_serial) hostname_->setFocus();
    });
    connect(port_, &QLineEdit::textEdited, this, [this] { port_typed_ = true; });
    for (QLineEdit* field : {hostname_, port_})
        connect(field, &QLineEdit::textChanged, this, &CQuickConnectDlg::update_connect);
    connect(com_port_, &QComboBox::currentTextChanged, this, &CQuickConnectDlg::update_connect);
    connect(baudrate_, &QComboBox::currentTextChanged, this, &CQuickConnectDlg::update_connect);
    show_controls();
}

int CQuickConnectDlg::protocol() const {
    return protocol_->currentData().toInt();
}

void CQuickConnectDlg::choose_protocol(int kind) {
    protocol_->setCurrentIndex(protocol_->findData(kind));
}

bool CQuickConnectDlg::save_session() const {
    return save_->isChecked();
}

void CQuickConnectDlg::show_controls() {
    const int kind = protocol();
    for (QWidget* w : network_rows_)
        w->setVisible(kind != kind_serial);
    for (QWidget* w : ssh2_rows_)
        w->setVisible(kind == kind_ssh2);
    for (QWidget* w : serial_rows_)
        w->setVisible(kind == kind_serial);
    update_connect();
}

bool CQuickConnectDlg::connect_enabled() const {
    if (protocol() == kind_serial)
        return (com_port_->port() != 0 || !com_port_->device().empty()) &&
               baudrate_->baudrate() != 0;
    return !hostname_->text().trimmed().isEmpty() && !port_->text().trimmed().isEmpty();
}

void CQuickConnectDlg::update_connect() {
    connect_->setEnabled(connect_enabled());
}

void CQuickConnectDlg::accept() {
    if (!connect_enabled()) return;
    protocol_param& block = host_.connection;
    block.kind = protocol();
    const std::string hostname = hostname_->text().trimmed().toStdString();
    const auto port = static_cast<std::uint16_t>(port_->text().trimmed().toUInt());
    switch (block.kind) {
    case kind_ssh2:
        block.ssh2.hostname = hostname;
        block.ssh2.port = port;
        block.ssh2.username = user_->text().trimmed().toStdString();
        block.ssh2.private_key = private_key_->path().toStdString();
        break;
    case kind_telnet:
        block.telnet.hostname = hostname;
        block.telnet.port = port;
        break;
    default:
        block.serial.device = com_port_->device();
        if (block.serial.device.empty())
            block.serial.com_port = static_cast<std::uint16_t>(com_port_->port());
        block.serial.baudrate = baudrate_->baudrate();
        block.serial.databits = static_cast<std::uint16_t>(databits_->value());
        block.serial.parity = static_cast<std::uint16_t>(parity_->value());
        block.serial.stopbits = static_cast<std::uint16_t>(stopbits_->value());
        break;
    }
    host_.name = block.title();
    host_.view_kind =
        block.kind == kind_ssh2 && explorer_->isChecked() ? view_explorer : view_terminal;
    QDialog::accept();
}
