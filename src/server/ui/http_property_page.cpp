#include "http_property_page.h"

#include "base/ui/string_table.h"
#include "folder_combo.h"
#include "interface_combo_box.h"
#include "log_level_combo_box.h"
#include "server/httpd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

CHttpPropertyPage::CHttpPropertyPage(httpd_param& settings, httpd& server,
                                     std::function<void()> save, QWidget* parent)
    : CServerPage(ids::page_http, std::move(save), parent), settings_(settings), server_(server),
      enable_(new QCheckBox(tr_id(ids::http_enable), this)),
      interface_(new CInterfaceComboBox(this)), port_(new QLineEdit(this)),
      home_(new QComboBox(this)), title_(new QLineEdit(this)),
      log_level_(new CLogLevelComboBox(this)) {
    home_->setEditable(true);
    auto* form = new QFormLayout(this);
    form->addRow(enable_);
    form->addRow(tr_id(ids::bind_interface_label), interface_);
    form->addRow(tr_id(ids::port_label), port_);
    form->addRow(tr_id(ids::http_home), folder_row(*home_, ids::http_select_root, this));
    form->addRow(tr_id(ids::http_title), title_);
    form->addRow(tr_id(ids::log_level_label), log_level_);
    show_settings();
    watch_changes();
}

void CHttpPropertyPage::show_settings() {
    enable_->setChecked(settings_.enable);
    interface_->set_value(settings_.interface);
    port_->setText(QString::number(settings_.port));
    show_folders(*home_, settings_.home_paths);
    title_->setText(QString::fromStdString(settings_.title));
    log_level_->set_level(settings_.log_level);
}

void CHttpPropertyPage::watch_changes() {
    const auto changed = [this] { set_modified(true); };
    connect(enable_, &QCheckBox::toggled, this, changed);
    for (QLineEdit* field : {port_, title_})
        connect(field, &QLineEdit::textEdited, this, changed);
    for (QComboBox* box : {static_cast<QComboBox*>(interface_), home_})
        connect(box, &QComboBox::editTextChanged, this, changed);
    connect(log_level_, &QComboBox::currentIndexChanged, this, changed);
}

bool CHttpPropertyPage::read_fields(httpd_param& out) {
    const std::optional<std::uint32_t> address = interface_->value();
    const unsigned port = xml_value::parse_unsigned(port_->text().trimmed().toUtf8().constData());
    int fault = 0;
    if (!address)
        fault = ids::invalid_interface;
    else if ((port & 0xffff) == 0)
        fault = ids::invalid_http_port;
    if (fault) {
        show_error(fault);
        return false;
    }
    out.enable = enable_->isChecked();
    out.interface = *address;
    out.port = port;
    out.log_level = log_level_->level();
    out.title = title_->text().toStdString();
    out.home_paths = read_folders(*home_);
    return true;
}

bool CHttpPropertyPage::restart() {
    httpd_param edited;
    return read_fields(edited) && restart_with(server_, settings_, edited, ids::http_start_failed);
}
