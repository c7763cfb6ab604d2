#pragma once
// A host of the catalogue and the tree of groups that holds them. Records
// travel by value: sessions, dialogs and the tree pane work on copies, and
// only the login prompts and the session options write back, by uuid.

#include "protocol.h"
#include "terminal/terminal_settings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct host_record {
    std::string uuid; // 32 upper-case hex digits; empty matches no other host
    std::string name;
    protocol_param connection;
    int view_kind = view_terminal;
    terminal_settings terminal;
    // The "Protocol" text of a host whose protocol this program does not know
    // (kind_unknown), so that saving writes it back unchanged.
    std::string protocol_name;
    // Where an explorer tab starts instead of the login folder (the folder
    // a terminal's shell reported); never stored.
    std::string start_folder;
};

// A record with a fresh uuid and the defaults of every block.
host_record make_host_record();

struct host_node;

struct host_group {
    std::string name;
    std::vector<host_node> nodes; // in list order
};

struct host_node {
    std::variant<host_group, host_record> item;
};

// The name of the catalogue's root group.
inline constexpr std::string_view all_hosts = "All Hosts";

// Every host below `group`, depth first in list order.
void for_each_host(const host_group& group, const std::function<void(const host_record&)>& visit);
void for_each_host(host_group& group, const std::function<void(host_record&)>& visit);

// Pointers into the tree, valid until it changes.
std::vector<const host_record*> flatten(const host_group& group);

// The first host with this uuid, depth first; null when there is none.
const host_record* find_host(const host_group& root, std::string_view uuid);

// A group named by the names from the root down, the root's own left out.
using group_path = std::vector<std::string>;

// Every group below `root`, depth first in list order.
std::vector<group_path> group_paths(const host_group& root);

// The first group with this path; null when there is none. An empty path
// is the root.
const host_group* find_group(const host_group& root, const group_path& path);

// Whether a host with this uuid is in `group` or one of its subgroups.
bool holds_host(const host_group& group, std::string_view uuid);

// The first SSH2 host named `name`, depth first: the one a jump host of
// that name means. Null when there is none.
const host_record* find_ssh2_host_named(const host_group& root, std::string_view name);

// The login prompts remember what the user typed: sets the user name and/or
// the password of the last host with this uuid. False when there is none.
bool update_host_login(host_group& root, std::string_view uuid,
                       const std::optional<std::string>& user,
                       const std::optional<std::string>& password);

// The session options write an edited record back over the last host with
// its uuid. False when there is none.
bool replace_host(host_group& root, const host_record& record);
