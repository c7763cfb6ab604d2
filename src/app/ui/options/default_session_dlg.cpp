#include "default_session_dlg.h"

#include "app/default_session_param.h"
#include "app/ui/hosts/host_select_dlg.h"
#include "base/ui/string_table.h"
#include "session/host_param.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CDefaultSessionDlg::CDefaultSessionDlg(default_session_param& record, const host_param& hosts,
                                       QWidget* parent)
    : COptDialog(ids::options_default_sessions, parent), record_(record),
      hosts_(hosts), types_{new QRadioButton(tr_id(ids::default_no_session), this),
                            new QRadioButton(tr_id(ids::default_last_sessions), this),
                            new QRadioButton(tr_id(ids::default_custom_sessions), this)},
      list_(new QListWidget(this)), new_(new QPushButton(tr_id(ids::button_new), this)),
      delete_(new QPushButton(tr_id(ids::button_delete), this)) {
    select_ = [this]() -> std::optional<std::string> {
        CHostSelectDlg dialog(hosts_.root(), this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.uuid().toStdString();
    };
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(new_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    auto* custom = new QHBoxLayout;
    custom->addWidget(list_);
    custom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* button : types_) {
        layout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &CDefaultSessionDlg::type_clicked);
    }
    layout->addLayout(custom);
    connect(new_, &QPushButton::clicked, this, &CDefaultSessionDlg::add_session);
    connect(delete_, &QPushButton::clicked, this, &CDefaultSessionDlg::delete_session);
}

void CDefaultSessionDlg::read_options() {
    type_ = record_.session_type;
    custom_ = record_.custom_sessions;
    types_[type_]->setChecked(true);
    list_->clear();
    for (const std::string& uuid : custom_)
        add_entry(uuid);
    for (QWidget* w : std::initializer_list<QWidget*>{list_, new_, delete_})
        w->setEnabled(type_ == default_session_param::open_custom);
}

// Hosts that left the catalogue are not listed, and so not kept at the next rebuild.
void CDefaultSessionDlg::add_entry(const std::string& uuid) {
    const host_record* host = hosts_.find_host(uuid);
    if (!host) return;
    const QString id = QString::fromStdString(uuid);
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toString() == id) return;
    auto* entry = new QListWidgetItem(QString::fromStdString(host->name), list_);
    entry->setData(Qt::UserRole, id);
}

void CDefaultSessionDlg::type_clicked() {
    type_ = types_[0]->isChecked() ? 0 : types_[1]->isChecked() ? 1 : 2;
    for (QWidget* w : std::initializer_list<QWidget*>{list_, new_, delete_})
        w->setEnabled(type_ == default_session_param::open_custom);
    set_modified(true);
}

void CDefaultSessionDlg::add_session() {
    const std::optional<std::string> uuid = select_();
    if (!uuid || !hosts_.find_host(*uuid)) return;
    add_entry(*uuid);
    rebuild_list();
}

void CDefaultSessionDlg::delete_session() {
    delete list_->currentItem();
    rebuild_list();
}

void CDefaultSessionDlg::rebuild_list() {
    custom_.clear();
    for (int i = 0; i < list_->count(); ++i)
        custom_.push_back(list_->item(i)->data(Qt::UserRole).toString().toStdString());
    set_modified(true);
}

void CDefaultSessionDlg::write_options() {
    record_.session_type = type_;
    record_.custom_sessions = custom_;
}
