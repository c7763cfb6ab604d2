#include "host_param.h"

#include "host_xml.h"

namespace {

// Deeper groups than this are not read: no one nests hosts that far, and
// the tree is walked recursively, so a hostile file must not nest deeper.
constexpr int max_group_depth = 100;

void save_group(pugi::xml_node parent, const host_group& group, const platform::secret_box& box) {
    pugi::xml_node element = parent.append_child("HostGroup");
    element.append_attribute("Name").set_value(group.name.c_str());
    for (const host_node& node : group.nodes) {
        if (const auto* sub = std::get_if<host_group>(&node.item))
            save_group(element, *sub, box);
        else
            save_host(element, std::get<host_record>(node.item), box);
    }
}

// Sub-groups come first, then the hosts, each in document order.
host_group load_group(pugi::xml_node element, const platform::secret_box& box,
                      const terminal_settings& terminal, int depth) {
    const char* name = element.attribute("Name").value();
    host_group group{*name ? name : "lost", {}};
    if (depth < max_group_depth)
        for (pugi::xml_node sub : element.children("HostGroup"))
            group.nodes.push_back({load_group(sub, box, terminal, depth + 1)});
    for (pugi::xml_node host : element.children("Host"))
        group.nodes.push_back({load_host(host, box, terminal)});
    return group;
}

} // namespace

host_param::host_param(const platform::secret_box& box)
    : parameter("HostManager"), box_(box), root_{std::string(all_hosts), {}} {}

bool host_param::save_fields(pugi::xml_node element) const {
    save_group(element, root_, box_);
    return true;
}

bool host_param::load_fields(pugi::xml_node element) {
    for (pugi::xml_node group : element.children("HostGroup")) {
        if (group.attribute("Name").value() == all_hosts) {
            root_ = load_group(group, box_, terminal_defaults(), 0);
            break;
        }
    }
    return true;
}
