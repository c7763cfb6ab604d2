#include "dhcp_property_page.h"

#include "base/ui/string_table.h"
#include "dhcp_pool_dialog.h"
#include "interface_combo_box.h"
#include "log_level_combo_box.h"
#include "platform/time_text.h"
#include "server/dhcpd.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {

// A column as wide as the wider of its header and `sample`, the longest
// text it shows; the list as wide as its columns, so nothing scrolls sideways.
struct list_column {
    int title;
    const char* sample;
};

QTreeWidget* make_list(QWidget* parent, std::initializer_list<list_column> columns) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList titles;
    for (const list_column& column : columns)
        titles << (column.title ? tr_id(column.title) : QString());
    list->setHeaderLabels(titles);
    const QStyle& style = *list->style();
    const int padding = 2 * style.pixelMetric(QStyle::PM_HeaderMargin) + 16;
    int index = 0, total = 2 * list->frameWidth() + style.pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const list_column& column : columns) {
        const int width = std::max(list->fontMetrics().horizontalAdvance(titles[index]),
                                   list->fontMetrics().horizontalAdvance(column.sample)) +
                          padding;
        list->setColumnWidth(index++, width);
        total += width;
    }
    list->setMinimumWidth(total);
    return list;
}

// The pool list's column for a word on what a pool still needs.
constexpr int note_column = 3;

QString dotted(std::uint32_t address) {
    return QString::fromStdString(format_ipv4(address));
}

QString moment(std::int64_t seconds) {
    return seconds ? QString::fromStdString(platform::time_text(static_cast<std::time_t>(seconds)))
                   : QString();
}

QStringList pool_row(const dhcp_pool& pool) {
    const QString where =
        pool.dynamic
            ? tr_format(ids::pool_dynamic_range, format_ipv4(pool.start_ip).c_str(), pool.ip_num)
            : tr_format(ids::pool_static_binding, format_ipv4(pool.static_ip).c_str(),
                        dhcp::format_mac(pool.mac).c_str());
    return {tr_id(pool.dynamic ? ids::pool_dynamic : ids::pool_static), where,
            QString::number(pool.lease_time / 60)};
}

} // namespace

CDhcpPropertyPage::CDhcpPropertyPage(dhcpd_param& settings, dhcpd& server,
                                     std::function<void()> save, QWidget* parent)
    : CServerPage(ids::page_dhcp, std::move(save), parent), settings_(settings), server_(server),
      edit_pool_([this](const dhcp_pool& pool) -> std::optional<dhcp_pool> {
          CDhcpPoolDlg dialog(pool, this);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          return dialog.pool();
      }),
      enable_(new QCheckBox(tr_id(ids::dhcp_enable), this)),
      interface_(new CInterfaceComboBox(this)),
      pool_list_(make_list(
          this, {{ids::dhcp_column_type, "Dynamic"},
                 {ids::dhcp_column_pool, "Static IP 255.255.255.255 for MAC FF:FF:FF:FF:FF:FF"},
                 {ids::dhcp_column_lease_time, "999999"},
                 {0, "Boot file set, but the TFTP server is off"}})),
      lease_list_(make_list(this, {{ids::dhcp_column_ip, "255.255.255.255"},
                                   {ids::dhcp_column_mac, "FF:FF:FF:FF:FF:FF"},
                                   {ids::dhcp_column_allocated, "2026-12-31 23:59:59"},
                                   {ids::dhcp_column_renewed, "2026-12-31 23:59:59"}})),
      log_level_(new CLogLevelComboBox(this)), refresh_(new QTimer(this)) {
    auto* form = new QFormLayout(this);
    form->addRow(enable_);
    form->addRow(tr_id(ids::bind_interface_label), interface_);
    form->addRow(pool_list_);
    form->addRow(lease_list_);
    form->addRow(tr_id(ids::log_level_label), log_level_);
    connect(pool_list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { show_menu(pool_list_, at); });
    connect(lease_list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { show_menu(lease_list_, at); });
    connect(pool_list_, &QTreeWidget::itemDoubleClicked, this, [this] { edit_pool(); });
    connect(refresh_, &QTimer::timeout, this, [this] {
        refresh_leases();
        refresh_notes();
    });
    refresh_->start(refresh_ms);
    show_settings();
    refresh_leases();
    watch_changes();
}

void CDhcpPropertyPage::show_settings() {
    enable_->setChecked(settings_.enable);
    interface_->set_value(settings_.interface);
    log_level_->set_level(settings_.log_level);
    pools_ = settings_.pools;
    show_pools();
}

void CDhcpPropertyPage::show_pools() {
    const int selected = selected_pool();
    pool_list_->clear();
    for (const dhcp_pool& pool : pools_)
        pool_list_->addTopLevelItem(new QTreeWidgetItem(pool_row(pool)));
    if (selected >= 0 && selected < pool_list_->topLevelItemCount())
        pool_list_->setCurrentItem(pool_list_->topLevelItem(selected));
    refresh_notes();
}

void CDhcpPropertyPage::set_tftp_running(std::function<bool()> running) {
    tftp_running_ = std::move(running);
    refresh_notes();
}

// A boot file that names no TFTP server of its own is fetched from this
// machine, which cannot hand it out while its TFTP server is off.
void CDhcpPropertyPage::refresh_notes() {
    const bool tftp_off = tftp_running_ && !tftp_running_();
    for (int row = 0; row < pool_list_->topLevelItemCount(); ++row) {
        const dhcp_pool& pool = pools_[static_cast<std::size_t>(row)];
        const bool note = tftp_off && !pool.boot_file.empty() && pool.tftp_server == 0;
        QTreeWidgetItem* item = pool_list_->topLevelItem(row);
        item->setText(note_column, note ? tr_id(ids::dhcp_boot_tftp_off) : QString());
        item->setIcon(note_column,
                      note ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    }
}

// The selected lease stays selected across the rebuild, so that the
// context menu acts on the row the user chose.
void CDhcpPropertyPage::refresh_leases() {
    const QTreeWidgetItem* current = lease_list_->currentItem();
    const QString selected = current ? current->text(0) : QString();
    lease_list_->clear();
    for (const dhcp_lease_view& lease : server_.lease_snapshot()) {
        auto* item = new QTreeWidgetItem(
            QStringList{dotted(lease.ip), QString::fromStdString(dhcp::format_mac(lease.mac)),
                        moment(lease.allocated), moment(lease.renewed)});
        lease_list_->addTopLevelItem(item);
        if (item->text(0) == selected) lease_list_->setCurrentItem(item);
    }
}

void CDhcpPropertyPage::watch_changes() {
    const auto changed = [this] { set_modified(true); };
    connect(enable_, &QCheckBox::toggled, this, changed);
    connect(interface_, &QComboBox::editTextChanged, this, changed);
    connect(log_level_, &QComboBox::currentIndexChanged, this, changed);
}

void CDhcpPropertyPage::show_menu(QTreeWidget* list, const QPoint& at) {
    QMenu menu(this);
    if (list == pool_list_) {
        const bool on_row = selected_pool() >= 0;
        menu.addAction(tr_id(ids::menu_text(370)), this, &CDhcpPropertyPage::new_pool);
        menu.addAction(tr_id(ids::menu_text(371)), this, &CDhcpPropertyPage::edit_pool)
            ->setEnabled(on_row);
        menu.addAction(tr_id(ids::menu_text(372)), this, &CDhcpPropertyPage::remove_pool)
            ->setEnabled(on_row);
    } else {
        menu.addAction(tr_id(ids::menu_text(373)), this, &CDhcpPropertyPage::remove_lease)
            ->setEnabled(lease_list_->currentItem() != nullptr);
    }
    menu.exec(list->viewport()->mapToGlobal(at));
}

int CDhcpPropertyPage::selected_pool() const {
    QTreeWidgetItem* item = pool_list_->currentItem();
    return item ? pool_list_->indexOfTopLevelItem(item) : -1;
}

void CDhcpPropertyPage::new_pool() {
    const std::optional<dhcp_pool> pool = edit_pool_(dhcp_pool{});
    if (!pool) return;
    pools_.push_back(*pool);
    show_pools();
    set_modified(true);
}

void CDhcpPropertyPage::edit_pool() {
    const int index = selected_pool();
    if (index < 0) return;
    const std::optional<dhcp_pool> pool = edit_pool_(pools_[index]);
    if (!pool) return;
    pools_[index] = *pool;
    show_pools();
    set_modified(true);
}

void CDhcpPropertyPage::remove_pool() {
    const int index = selected_pool();
    if (index < 0) return;
    pools_.erase(pools_.begin() + index);
    show_pools();
    set_modified(true);
}

void CDhcpPropertyPage::remove_lease() {
    const QTreeWidgetItem* item = lease_list_->currentItem();
    if (!item) return;
    const auto mac = dhcp::parse_mac(item->text(1).toUtf8().constData());
    if (mac && server_.remove_lease(*mac) == dhcp_lease_table::removal::static_lease)
        show_error(ids::static_lease_not_removable);
    refresh_leases();
}

bool CDhcpPropertyPage::restart() {
    const std::optional<std::uint32_t> address = interface_->value();
    if (!address) {
        show_error(ids::invalid_interface);
        return false;
    }
    dhcpd_param edited;
    edited.enable = enable_->isChecked();
    edited.interface = *address;
    edited.log_level = log_level_->level();
    edited.pools = pools_;
    return restart_with(server_, settings_, edited, ids::dhcp_start_failed);
}
