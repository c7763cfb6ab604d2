#include "tftp_property_page.h"

#include "base/ui/string_table.h"
#include "folder_combo.h"
#include "interface_combo_box.h"
#include "log_level_combo_box.h"
#include "server/tftpd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

unsigned read_number(const QLineEdit& field) {
    return xml_value::parse_unsigned(field.text().trimmed().toUtf8().constData());
}

} // namespace

CTftpPropertyPage::CTftpPropertyPage(tftpd_param& settings, tftpd& server,
                                     std::function<void()> save, QWidget* parent)
    : CServerPage(ids::page_tftp, std::move(save), parent), settings_(settings), server_(server),
      enable_(new QCheckBox(tr_id(ids::tftp_enable), this)),
      interface_(new CInterfaceComboBox(this)), port_(new QLineEdit(this)),
      download_path_(new QComboBox(this)), upload_path_(new QComboBox(this)),
      timeout_(new QLineEdit(this)), max_retry_(new QLineEdit(this)),
      read_enable_(new QCheckBox(tr_id(ids::tftp_read_enable), this)),
      write_enable_(new QCheckBox(tr_id(ids::tftp_write_enable), this)),
      path_restriction_(new QCheckBox(tr_id(ids::tftp_path_restriction), this)),
      negotiate_options_(new QCheckBox(tr_id(ids::tftp_options_enable), this)),
      log_level_(new CLogLevelComboBox(this)) {
    download_path_->setEditable(true);
    upload_path_->setEditable(true);
    auto* checks = new QHBoxLayout;
    checks->addWidget(read_enable_);
    checks->addWidget(write_enable_);
    checks->addWidget(path_restriction_);
    checks->addStretch();

    auto* form = new QFormLayout(this);
    form->addRow(enable_);
    form->addRow(tr_id(ids::bind_interface_label), interface_);
    form->addRow(tr_id(ids::port_label), port_);
    form->addRow(tr_id(ids::tftp_download_path),
                 folder_row(*download_path_, ids::tftp_select_download, this));
    form->addRow(tr_id(ids::tftp_upload_path),
                 folder_row(*upload_path_, ids::tftp_select_upload, this));
    form->addRow(tr_id(ids::tftp_timeout), timeout_);
    form->addRow(tr_id(ids::tftp_max_retry), max_retry_);
    form->addRow(checks);
    form->addRow(negotiate_options_);
    form->addRow(tr_id(ids::log_level_label), log_level_);
    show_settings();
    watch_changes();
}

void CTftpPropertyPage::show_settings() {
    enable_->setChecked(settings_.enable);
    interface_->set_value(settings_.interface);
    port_->setText(QString::number(settings_.port));
    show_folders(*download_path_, settings_.download_folders);
    show_folders(*upload_path_, settings_.upload_folders);
    timeout_->setText(QString::number(settings_.timeout));
    max_retry_->setText(QString::number(settings_.max_retry));
    read_enable_->setChecked(settings_.read_enable);
    write_enable_->setChecked(settings_.write_enable);
    path_restriction_->setChecked(settings_.path_restriction);
    negotiate_options_->setChecked(settings_.negotiate_options);
    log_level_->set_level(settings_.log_level);
}

void CTftpPropertyPage::watch_changes() {
    const auto changed = [this] { set_modified(true); };
    for (QCheckBox* box :
         {enable_, read_enable_, write_enable_, path_restriction_, negotiate_options_})
        connect(box, &QCheckBox::toggled, this, changed);
    for (QLineEdit* field : {port_, timeout_, max_retry_})
        connect(field, &QLineEdit::textEdited, this, changed);
    for (QComboBox* box : {static_cast<QComboBox*>(interface_), download_path_, upload_path_})
        connect(box, &QComboBox::editTextChanged, this, changed);
    connect(log_level_, &QComboBox::currentIndexChanged, this, changed);
}

bool CTftpPropertyPage::read_fields(tftpd_param& out) {
    const std::optional<std::uint32_t> address = interface_->value();
    const unsigned port = read_number(*port_);
    const unsigned timeout = read_number(*timeout_);
    const unsigned max_retry = read_number(*max_retry_);
    int fault = 0;
    if (!address)
        fault = ids::invalid_interface;
    else if ((port & 0xffff) == 0)
        fault = ids::invalid_tftp_port;
    else if (timeout < 1 || timeout > 60)
        fault = ids::invalid_tftp_timeout;
    else if (max_retry < 1 || max_retry > 20)
        fault = ids::invalid_max_retry;
    if (fault) {
        show_error(fault);
        return false;
    }
    out.enable = enable_->isChecked();
    out.interface = *address;
    out.port = port;
    out.timeout = static_cast<int>(timeout);
    out.max_retry = static_cast<int>(max_retry);
    out.read_enable = read_enable_->isChecked();
    out.write_enable = write_enable_->isChecked();
    out.path_restriction = path_restriction_->isChecked();
    out.negotiate_options = negotiate_options_->isChecked();
    out.log_level = log_level_->level();
    out.download_folders = read_folders(*download_path_);
    out.upload_folders = read_folders(*upload_path_);
    return true;
}

bool CTftpPropertyPage::restart() {
    tftpd_param edited;
    return read_fields(edited) && restart_with(server_, settings_, edited, ids::tftp_start_failed);
}
