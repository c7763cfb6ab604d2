#include "tunnel_rule_dlg.h"

#include "base/ui/string_table.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

// An address with a colon is IPv6 and goes in brackets in the option's text.
std::string bracketed(const QString& host) {
    const std::string text = host.trimmed().toStdString();
    return text.find(':') != std::string::npos ? "[" + text + "]" : text;
}

} // namespace

CTunnelRuleDlg::CTunnelRuleDlg(const forward_rule& rule, QWidget* parent)
    : QDialog(parent), kind_(new QComboBox(this)), bind_(new QLineEdit(this)),
      port_(new QLineEdit(this)), host_(new QLineEdit(this)), host_port_(new QLineEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(tr_id(ids::tunnel_rule_title));
    kind_->addItem(tr_id(ids::tunnel_kind_local), int(forward_kind::local));
    kind_->addItem(tr_id(ids::tunnel_kind_remote), int(forward_kind::remote));
    kind_->addItem(tr_id(ids::tunnel_kind_dynamic), int(forward_kind::dynamic));
    kind_->setCurrentIndex(kind_->findData(int(rule.kind)));
    bind_->setText(QString::fromStdString(rule.bind_address));
    for (QLineEdit* field : {port_, host_port_})
        field->setValidator(new QIntValidator(1, 65535, field));
    if (rule.port) port_->setText(QString::number(rule.port));
    host_->setText(QString::fromStdString(rule.host));
    if (rule.host_port) host_port_->setText(QString::number(rule.host_port));

    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::tunnel_kind_label), kind_);
    form->addRow(tr_id(ids::tunnel_bind_label), bind_);
    form->addRow(tr_id(ids::tunnel_port_label), port_);
    form->addRow(tr_id(ids::tunnel_host_label), host_);
    form->addRow(tr_id(ids::tunnel_host_port_label), host_port_);
    form->addRow(buttons_);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(kind_, &QComboBox::currentIndexChanged, this, &CTunnelRuleDlg::update);
    for (QLineEdit* field : {bind_, port_, host_, host_port_})
        connect(field, &QLineEdit::textChanged, this, &CTunnelRuleDlg::update);
    update();
}

// The fields are put together as the option's text and read by the same
// parser as the stored rules, so the dialog accepts exactly what loads.
std::optional<forward_rule> CTunnelRuleDlg::rule() const {
    const auto kind = static_cast<forward_kind>(kind_->currentData().toInt());
    std::string spec;
    if (!bind_->text().trimmed().isEmpty()) spec = bracketed(bind_->text()) + ":";
    spec += port_->text().toStdString();
    if (kind != forward_kind::dynamic)
        spec += ":" + bracketed(host_->text()) + ":" + host_port_->text().toStdString();
    return parse_forward(kind, spec);
}

void CTunnelRuleDlg::update() {
    const bool dynamic = kind_->currentData().toInt() == int(forward_kind::dynamic);
    host_->setEnabled(!dynamic);
    host_port_->setEnabled(!dynamic);
    const bool remote = kind_->currentData().toInt() == int(forward_kind::remote);
    bind_->setPlaceholderText(
        tr_id(remote ? ids::tunnel_bind_remote_hint : ids::tunnel_bind_local_hint));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(rule().has_value());
}
