#pragma once
// The registers the configurator reads: for each its mask and default. A
// value is "changed" when its masked bits differ from the default; the
// changed registers make up a board's custom setting.

#include "register_id.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

struct register_limits {
    std::uint16_t mask = 0;
    std::uint16_t default_value = 0;
};

using register_table = std::map<register_id, register_limits>;
// Registers with their values, in key order.
using register_values = std::vector<std::pair<register_id, std::uint16_t>>;
using changed_list = register_values;

// Built at the first call and kept for the rest of the run.
const register_table& register_map();

// False for a register outside the map.
bool is_changed(const register_id& id, std::uint16_t value);

// Every register of the map, in key order, whose value (as `value_of`
// gives it) is changed.
changed_list build_changed_list(const std::function<std::uint16_t(const register_id&)>& value_of);
