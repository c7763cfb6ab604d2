#pragma once
// Hosts made from ~/.ssh/config: one SSH2 host per "Host" name without
// patterns, holding what `ssh NAME` would use (the "Host *" defaults
// included), kept in a group of their own.

#include "host_record.h"
#include "ssh_config.h"

#include <functional>

// The group the user's own file is imported into.
inline constexpr std::string_view ssh_config_group = "~/.ssh/config";

// Adds a host for every name to `group`, or updates the host of that name
// that an earlier import made, keeping its other settings. `make_new`
// gives the record a new host starts from. Returns how many names there were.
int import_ssh_config(host_group& group, const ssh_config& config,
                      const std::function<host_record()>& make_new);

// The import group directly below `root`, made when there is none.
host_group& ssh_config_group_of(host_group& root);
