#include "ssh_config_import.h"

#include <algorithm>

namespace {

host_record* host_named(host_group& group, const std::string& name) {
    for (host_node& node : group.nodes)
        if (auto* host = std::get_if<host_record>(&node.item); host && host->name == name)
            return host;
    return nullptr;
}

// Empty settings leave the record's own; the alias itself is the address
// when there is no HostName.
void take_settings(host_record& host, const std::string& name, const ssh_host_settings& settings) {
    host.name = name;
    host.connection.kind = kind_ssh2;
    ssh2_param& ssh2 = host.connection.ssh2;
    ssh2.hostname = settings.hostname.empty() ? name : settings.hostname;
    if (settings.port) ssh2.port = *settings.port;
    if (!settings.user.empty()) ssh2.username = settings.user;
    if (!settings.identity_files.empty()) ssh2.private_key = settings.identity_files.front();
    if (!settings.proxy_jump.empty()) ssh2.jump_host = settings.proxy_jump;
    if (!settings.forwards.empty()) ssh2.forwards = settings.forwards;
}

} // namespace

int import_ssh_config(host_group& group, const ssh_config& config,
                      const std::function<host_record()>& make_new) {
    const std::vector<std::string> names = config.host_names();
    for (const std::string& name : names) {
        host_record* host = host_named(group, name);
        if (!host)
            host = &std::get<host_record>(group.nodes.emplace_back(host_node{make_new()}).item);
        take_settings(*host, name, config.settings_for(name));
    }
    return static_cast<int>(names.size());
}

host_group& ssh_config_group_of(host_group& root) {
    for (host_node& node : root.nodes)
        if (auto* group = std::get_if<host_group>(&node.item);
            group && group->name == ssh_config_group)
            return *group;
    return std::get<host_group>(
        root.nodes.emplace_back(host_node{host_group{std::string(ssh_config_group), {}}}).item);
}
