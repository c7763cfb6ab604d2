#pragma once
// One item of the host tree: a group (no record) or a host carrying its own
// copy of the record. The tree and the catalogue's node tree convert into
// each other, so the pane can edit items and hand a whole tree back.

#include "session/host_record.h"

#include <QTreeWidgetItem>
#include <optional>
#include <vector>

class host_tree_item : public QTreeWidgetItem {
  public:
    static constexpr int item_type = QTreeWidgetItem::UserType + 1;

    explicit host_tree_item(const std::string& group_name);
    explicit host_tree_item(host_record host);

    bool is_group() const { return !host_; }
    host_record* host() { return host_ ? &*host_ : nullptr; }
    const host_record* host() const { return host_ ? &*host_ : nullptr; }
    // Sets the record (hosts only) and shows its name.
    void set_host(const host_record& host);

    // The label last accepted, which an empty edit falls back to.
    const std::string& name() const { return name_; }
    void set_name(const std::string& name);

  private:
    std::string name_;
    std::optional<host_record> host_;
};

// The item as a host tree item; null for any other item.
host_tree_item* as_host_item(QTreeWidgetItem* item);
const host_tree_item* as_host_item(const QTreeWidgetItem* item);

// Items for every node of `group`, appended below `parent` in list order.
void add_node_items(QTreeWidgetItem& parent, const host_group& group);
// The group that `item` and everything below it stand for.
host_group group_of(const QTreeWidgetItem& item);
// `item` if it is a host, then every host below it, depth first.
std::vector<host_tree_item*> hosts_at(QTreeWidgetItem& item);
