#include "host_record.h"

#include "platform/uuid.h"

namespace {

// The write-backs take the last match, as the tree pane's walk does.
host_record* last_host(host_group& root, std::string_view uuid) {
    host_record* found = nullptr;
    for_each_host(root, [&](host_record& host) {
        if (host.uuid == uuid) found = &host;
    });
    return found;
}

} // namespace

host_record make_host_record() {
    host_record record;
    record.uuid = platform::make_uuid();
    return record;
}

void for_each_host(const host_group& group, const std::function<void(const host_record&)>& visit) {
    for (const host_node& node : group.nodes) {
        if (const auto* sub = std::get_if<host_group>(&node.item))
            for_each_host(*sub, visit);
        else
            visit(std::get<host_record>(node.item));
    }
}

void for_each_host(host_group& group, const std::function<void(host_record&)>& visit) {
    for (host_node& node : group.nodes) {
        if (auto* sub = std::get_if<host_group>(&node.item))
            for_each_host(*sub, visit);
        else
            visit(std::get<host_record>(node.item));
    }
}

std::vector<const host_record*> flatten(const host_group& group) {
    std::vector<const host_record*> hosts;
    for_each_host(group, [&](const host_record& host) { hosts.push_back(&host); });
    return hosts;
}

const host_record* find_host(const host_group& root, std::string_view uuid) {
    for (const host_record* host : flatten(root))
        if (host->uuid == uuid) return host;
    return nullptr;
}

namespace {

void add_group_paths(const host_group& group, group_path& at, std::vector<group_path>& paths) {
    for (const host_node& node : group.nodes) {
        const auto* sub = std::get_if<host_group>(&node.item);
        if (!sub) continue;
        at.push_back(sub->name);
        paths.push_back(at);
        add_group_paths(*sub, at, paths);
        at.pop_back();
    }
}

} // namespace

std::vector<group_path> group_paths(const host_group& root) {
    std::vector<group_path> paths;
    group_path at;
    add_group_paths(root, at, paths);
    return paths;
}

const host_group* find_group(const host_group& root, const group_path& path) {
    const host_group* group = &root;
    for (const std::string& name : path) {
        const host_group* next = nullptr;
        for (const host_node& node : group->nodes) {
            const auto* sub = std::get_if<host_group>(&node.item);
            if (sub && sub->name == name) {
                next = sub;
                break;
            }
        }
        if (!next) return nullptr;
        group = next;
    }
    return group;
}

bool holds_host(const host_group& group, std::string_view uuid) {
    return !uuid.empty() && find_host(group, uuid) != nullptr;
}

const host_record* find_ssh2_host_named(const host_group& root, std::string_view name) {
    for (const host_record* host : flatten(root))
        if (host->name == name && host->connection.kind == kind_ssh2) return host;
    return nullptr;
}

bool update_host_login(host_group& root, std::string_view uuid,
                       const std::optional<std::string>& user,
                       const std::optional<std::string>& password) {
    host_record* host = last_host(root, uuid);
    if (!host) return false;
    if (user) host->connection.ssh2.username = *user;
    if (password) host->connection.ssh2.password = *password;
    return true;
}

bool replace_host(host_group& root, const host_record& record) {
    host_record* host = last_host(root, record.uuid);
    if (!host) return false;
    *host = record;
    return true;
}
