#include "host_tree_item.h"

#include "base/ui/theme_icon.h"

namespace {

QIcon group_icon() {
    return theme_icon(QStringLiteral("folder"));
}

QIcon host_icon() {
    return theme_icon(QStringLiteral("computer"));
}

} // namespace

host_tree_item::host_tree_item(const std::string& group_name) : QTreeWidgetItem(item_type) {
    setIcon(0, group_icon());
    setFlags(flags() | Qt::ItemIsEditable);
    set_name(group_name);
}

host_tree_item::host_tree_item(host_record host)
    : QTreeWidgetItem(item_type), host_(std::move(host)) {
    setIcon(0, host_icon());
    setFlags(flags() | Qt::ItemIsEditable);
    set_name(host_->name);
}

void host_tree_item::set_host(const host_record& host) {
    if (!host_) return;
    host_ = host;
    set_name(host.name);
}

void host_tree_item::set_name(const std::string& name) {
    name_ = name;
    if (host_) host_->name = name;
    setText(0, QString::fromStdString(name));
}

host_tree_item* as_host_item(QTreeWidgetItem* item) {
    return item && item->type() == host_tree_item::item_type ? static_cast<host_tree_item*>(item)
                                                             : nullptr;
}

const host_tree_item* as_host_item(const QTreeWidgetItem* item) {
    return as_host_item(const_cast<QTreeWidgetItem*>(item));
}

void add_node_items(QTreeWidgetItem& parent, const host_group& group) {
    for (const host_node& node : group.nodes) {
        if (const auto* sub = std::get_if<host_group>(&node.item)) {
            auto* item = new host_tree_item(sub->name);
            parent.addChild(item);
            add_node_items(*item, *sub);
        } else {
            parent.addChild(new host_tree_item(std::get<host_record>(node.item)));
        }
    }
}

host_group group_of(const QTreeWidgetItem& item) {
    host_group group;
    const host_tree_item* own = as_host_item(&item);
    group.name = own ? own->name() : item.text(0).toStdString();
    for (int i = 0; i < item.childCount(); ++i) {
        const host_tree_item* child = as_host_item(item.child(i));
        if (!child) continue;
        if (child->is_group())
            group.nodes.push_back(host_node{group_of(*child)});
        else
            group.nodes.push_back(host_node{*child->host()});
    }
    return group;
}

std::vector<host_tree_item*> hosts_at(QTreeWidgetItem& item) {
    std::vector<host_tree_item*> hosts;
    if (host_tree_item* own = as_host_item(&item); own && !own->is_group()) hosts.push_back(own);
    for (int i = 0; i < item.childCount(); ++i) {
        std::vector<host_tree_item*> below = hosts_at(*item.child(i));
        hosts.insert(hosts.end(), below.begin(), below.end());
    }
    return hosts;
}
