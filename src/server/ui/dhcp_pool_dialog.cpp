#include "dhcp_pool_dialog.h"

#include "base/ui/ask.h"
#include "base/ui/standard_buttons.h"
#include "base/ui/string_table.h"
#include "platform/parameter.h"
#include "server/net_socket.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A dotted address as a pool takes it: "255.255.255.255" is no address,
// neither for a pool nor as a mask or a router.
std::optional<std::uint32_t> read_address(const QLineEdit& field) {
    const auto address = parse_ipv4(field.text().trimmed().toUtf8().constData());
    if (!address || *address == 0xFFFFFFFF) return std::nullopt;
    return address;
}

unsigned read_number(const QLineEdit& field) {
    return xml_value::parse_unsigned(field.text().trimmed().toUtf8().constData());
}

QString dotted(std::uint32_t address) {
    return QString::fromStdString(format_ipv4(address));
}

// An optional address: empty stands for 0, anything else must parse.
bool read_optional(const QLineEdit& field, std::uint32_t& out) {
    if (field.text().trimmed().isEmpty()) {
        out = 0;
        return true;
    }
    const auto address = read_address(field);
    if (address) out = *address;
    return address.has_value();
}

} // namespace

CDhcpPoolDlg::CDhcpPoolDlg(const dhcp_pool& pool, QWidget* parent)
    : QDialog(parent), pool_(pool), show_error_([this](const QString& text) {
          message_box(this, QMessageBox::Critical, tr_id(ids::caption_error), text);
      }),
      type_(new QComboBox(this)), address_label_(new QLabel(this)), address_(new QLineEdit(this)),
      count_or_mac_label_(new QLabel(this)), count_or_mac_(new QLineEdit(this)),
      lease_minutes_(new QLineEdit(this)), boot_file_(new QLineEdit(this)),
      tftp_server_(new QLineEdit(this)), subnet_(new QLineEdit(this)),
      router_(new QLineEdit(this)) {
    setWindowTitle(tr_id(ids::dhcp_pool_title));
    type_->addItems({tr_id(ids::dhcp_type_dynamic), tr_id(ids::dhcp_type_static)});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    name_standard_buttons(*buttons);
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::dhcp_pool_type), type_);
    form->addRow(address_label_, address_);
    form->addRow(count_or_mac_label_, count_or_mac_);
    form->addRow(tr_id(ids::dhcp_lease_minutes), lease_minutes_);
    form->addRow(tr_id(ids::dhcp_boot_file), boot_file_);
    form->addRow(tr_id(ids::dhcp_tftp_server), tftp_server_);
    tftp_server_->setPlaceholderText(tr_id(ids::dhcp_tftp_server_hint));
    form->addRow(tr_id(ids::dhcp_subnet_mask), subnet_);
    form->addRow(tr_id(ids::dhcp_default_router), router_);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDhcpPoolDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDhcpPoolDlg::reject);
    connect(type_, &QComboBox::currentIndexChanged, this,
            [this](int index) { show_type(index == 0); });

    type_->setCurrentIndex(pool.dynamic ? 0 : 1);
    show_type(pool.dynamic);
    const std::uint32_t address = pool.dynamic ? pool.start_ip : pool.static_ip;
    if (address) address_->setText(dotted(address));
    if (pool.dynamic && pool.ip_num) count_or_mac_->setText(QString::number(pool.ip_num));
    if (!pool.dynamic) count_or_mac_->setText(QString::fromStdString(dhcp::format_mac(pool.mac)));
    lease_minutes_->setText(QString::number(pool.lease_time / 60));
    boot_file_->setText(QString::fromStdString(pool.boot_file));
    if (pool.tftp_server) tftp_server_->setText(dotted(pool.tftp_server));
    if (pool.subnet) subnet_->setText(dotted(pool.subnet));
    if (pool.router) router_->setText(dotted(pool.router));
}

// The two address rows follow the type: a range has a start and a count,
// a binding an address and a MAC.
void CDhcpPoolDlg::show_type(bool dynamic) {
    address_label_->setText(tr_id(dynamic ? ids::dhcp_start_address : ids::dhcp_static_ip));
    count_or_mac_label_->setText(tr_id(dynamic ? ids::dhcp_address_number : ids::dhcp_static_mac));
}

int CDhcpPoolDlg::read_fields(dhcp_pool& out) const {
    out.dynamic = type_->currentIndex() == 0;
    const auto address = read_address(*address_);
    if (!address) return out.dynamic ? ids::invalid_ip_address : ids::invalid_static_ip;
    if (out.dynamic) {
        out.start_ip = *address;
        out.ip_num = read_number(*count_or_mac_);
        if (out.ip_num == 0) return ids::invalid_address_number;
    } else {
        out.static_ip = *address;
        const auto mac = dhcp::parse_mac(count_or_mac_->text().trimmed().toUtf8().constData());
        if (!mac) return ids::invalid_mac_address;
        out.mac = *mac;
    }
    const unsigned minutes = read_number(*lease_minutes_);
    if (minutes == 0) return ids::invalid_lease_time;
    out.lease_time = minutes * 60;
    out.boot_file = boot_file_->text().trimmed().toStdString();
    if (!read_optional(*tftp_server_, out.tftp_server)) return ids::invalid_tftp_server;
    if (!read_optional(*subnet_, out.subnet)) return ids::invalid_subnet_mask;
    if (!read_optional(*router_, out.router)) return ids::invalid_default_router;
    return 0;
}

void CDhcpPoolDlg::accept() {
    dhcp_pool edited = pool_;
    if (const int fault = read_fields(edited)) {
        show_error_(tr_id(fault));
        return;
    }
    pool_ = edited;
    QDialog::accept();
}
