#include "host_view.h"

#include "app/new_host_record.h"
#include "app/param_store.h"
#include "app/session_opener.h"
#include "app/ui/options/session_options_dlg.h"
#include "base/ui/string_table.h"
#include "host_property_sheet.h"
#include "host_tree_item.h"
#include "session/ssh_config_import.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <set>

namespace {

std::optional<host_record> run_wizard(QWidget* parent, host_record host) {
    CHostPropertySheet sheet(std::move(host), parent);
    if (sheet.exec() != QDialog::Accepted) return std::nullopt;
    return sheet.host();
}

std::optional<host_record> run_options(param_store& store, QWidget* parent,
                                       const host_record& host) {
    CSessionOptionsDlg dialog(store, host, false, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.host();
}

// The labels of the open groups, by their path from the root.
void collect_open(const QTreeWidgetItem& item, const QString& path, std::set<QString>& open) {
    const QString own = path + QLatin1Char('/') + item.text(0);
    if (item.isExpanded()) open.insert(own);
    for (int i = 0; i < item.childCount(); ++i)
        collect_open(*item.child(i), own, open);
}

void restore_open(QTreeWidgetItem& item, const QString& path, const std::set<QString>& open) {
    const QString own = path + QLatin1Char('/') + item.text(0);
    item.setExpanded(open.contains(own));
    for (int i = 0; i < item.childCount(); ++i)
        restore_open(*item.child(i), own, open);
}

} // namespace

CHostView::CHostView(param_store& store, session_opener& opener, QWidget* parent)
    : QTreeWidget(parent), store_(store), opener_(opener), ask_(ask_ok_cancel),
      wizard_([this](host_record host) { return run_wizard(this, std::move(host)); }),
      options_([this](const host_record& host) { return run_options(store_, this, host); }),
      menu_(new QMenu(this)) {
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    add_command(ID_HOST_CONNECT, [this] { connect_selection(); });
    add_command(ID_HOST_NEW, [this] { new_host(); });
    add_command(ID_HOST_NEW_GROUP, [this] { new_group(); });
    edit_ = menu_->addAction(QString());
    edit_->setEnabled(false); // nothing stands behind it
    add_command(ID_HOST_REMOVE, [this] { remove_selection(); });
    add_command(ID_HOST_OPTIONS, [this] { edit_options(); });
    menu_->addSeparator();
    import_ = menu_->addAction(QString());
    connect(import_, &QAction::triggered, this, &CHostView::import_ssh_config);
    retranslate();
    build();

    connect(this, &QTreeWidget::itemChanged, this, &CHostView::label_edited);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CHostView::open_item);
    connect(this, &QTreeWidget::currentItemChanged, this, &CHostView::update_commands);
    connect(&sync_timer_, &QTimer::timeout, this, &CHostView::sync);
    sync_timer_.start(sync_interval_ms);
}

CHostView::~CHostView() {
    sync();
}

void CHostView::set_dialogs(ask_function ask, wizard_function wizard, options_function options) {
    ask_ = std::move(ask);
    wizard_ = std::move(wizard);
    options_ = std::move(options);
}

void CHostView::add_command(int id, std::function<void()> act) {
    QAction* action = menu_->addAction(QString());
    connect(action, &QAction::triggered, this, std::move(act));
    commands_[id] = action;
}

void CHostView::retranslate() {
    for (const auto& [id, action] : commands_)
        action->setText(tr_id(ids::menu_text(id)));
    edit_->setText(tr_id(ids::host_edit_menu));
    import_->setText(tr_id(ids::ssh_config_import));
    label_root();
}

void CHostView::label_root() {
    if (!root()) return;
    const QSignalBlocker quiet(this);
    root()->setText(0, tr_id(ids::host_view_root));
}

void CHostView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QTreeWidget::changeEvent(event);
}

QAction& CHostView::command(int id) {
    return *commands_.at(id);
}

void CHostView::build() {
    const QSignalBlocker quiet(this);
    clear();
    const host_group& catalogue = store_.host_manager().root();
    auto* root = new host_tree_item(catalogue.name);
    root->setFlags(root->flags() & ~Qt::ItemIsEditable);
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
    addTopLevelItem(root);
    label_root();
    add_node_items(*root, catalogue);
    root->setExpanded(true);
    setCurrentItem(root);
    update_commands();
}

void CHostView::sync() {
    if (!changed_ || !root()) return;
    store_.host_manager().root() = group_of(*root());
    store_.schedule_save();
    changed_ = false;
}

void CHostView::reload() {
    std::set<QString> open;
    if (root()) collect_open(*root(), QString(), open);
    build();
    restore_open(*root(), QString(), open);
    root()->setExpanded(true);
}

host_tree_item* CHostView::selected() const {
    return as_host_item(currentItem());
}

void CHostView::update_commands() {
    host_tree_item* item = selected();
    const bool group = item && item->is_group();
    command(ID_HOST_CONNECT).setEnabled(item && !hosts_at(*item).empty());
    command(ID_HOST_NEW).setEnabled(group);
    command(ID_HOST_NEW_GROUP).setEnabled(group);
    command(ID_HOST_REMOVE).setEnabled(item && item->parent());
    command(ID_HOST_OPTIONS).setEnabled(item && !item->is_group());
}

void CHostView::contextMenuEvent(QContextMenuEvent* event) {
    if (QTreeWidgetItem* item = itemAt(viewport()->mapFrom(this, event->pos())))
        setCurrentItem(item);
    update_commands();
    menu_->exec(event->globalPos());
}

void CHostView::connect_selection() {
    host_tree_item* item = selected();
    if (!item) return;
    for (host_tree_item* host : hosts_at(*item))
        opener_.open_session(*host->host());
}

void CHostView::open_item(QTreeWidgetItem* item) {
    host_tree_item* host = as_host_item(item);
    if (host && !host->is_group()) opener_.open_session(*host->host());
}

void CHostView::new_host() {
    host_tree_item* group = selected();
    if (!group || !group->is_group()) return;
    const std::optional<host_record> host = wizard_(new_host_record(store_));
    if (!host) return;
    const QSignalBlocker quiet(this);
    group->addChild(new host_tree_item(*host));
    group->setExpanded(true);
    mark_changed();
    update_commands();
}

void CHostView::new_group() {
    host_tree_item* group = selected();
    if (!group || !group->is_group()) return;
    auto* item = new host_tree_item(tr_id(ids::new_host_group).toStdString());
    {
        const QSignalBlocker quiet(this);
        group->addChild(item);
    }
    group->setExpanded(true);
    mark_changed();
    setCurrentItem(item);
    if (isVisible()) editItem(item);
}

void CHostView::remove_selection() {
    host_tree_item* item = selected();
    if (!item || !item->parent()) return;
    if (!ask_(tr_id(ids::confirm_remove_hosts), tr_id(ids::caption_confirm))) return;
    delete item;
    mark_changed();
    update_commands();
}

void CHostView::edit_options() {
    host_tree_item* item = selected();
    if (!item || item->is_group()) return;
    const std::optional<host_record> edited = options_(*item->host());
    if (!edited) return;
    {
        const QSignalBlocker quiet(this);
        item->set_host(*edited);
    }
    mark_changed();
    emit host_edited(*edited);
}

// Works on the catalogue itself, so the tree is handed over first and
// shown anew after.
void CHostView::import_ssh_config() {
    sync();
    host_group& group = ssh_config_group_of(store_.host_manager().root());
    ::import_ssh_config(group, ssh_config::read_users(),
                        [this] { return new_host_record(store_); });
    store_.schedule_save();
    reload();
}

// The root keeps its name; an empty label is refused; a host's label is its name.
void CHostView::label_edited(QTreeWidgetItem* changed) {
    host_tree_item* item = as_host_item(changed);
    if (!item) return;
    if (!item->parent()) {
        label_root();
        return;
    }
    const QString label = item->text(0);
    const QSignalBlocker quiet(this);
    if (label.isEmpty()) {
        item->setText(0, QString::fromStdString(item->name()));
        return;
    }
    if (label.toStdString() == item->name()) return;
    item->set_name(label.toStdString());
    mark_changed();
}

QTreeWidgetItem* CHostView::group_for_insert() const {
    for (QTreeWidgetItem* item = currentItem(); item; item = item->parent())
        if (host_tree_item* own = as_host_item(item); own && own->is_group()) return item;
    return root();
}

void CHostView::add_host(const host_record& host) {
    QTreeWidgetItem* group = group_for_insert();
    const QSignalBlocker quiet(this);
    group->addChild(new host_tree_item(host));
    group->setExpanded(true);
    mark_changed();
    update_commands();
}

bool CHostView::replace_host(const host_record& host) {
    host_tree_item* last = nullptr;
    for (host_tree_item* item : hosts_at(*root()))
        if (item->host()->uuid == host.uuid) last = item;
    if (!last) return false;
    const QSignalBlocker quiet(this);
    last->set_host(host);
    mark_changed();
    return true;
}
