#include "register_map.h"

#include <array>
#include <initializer_list>

namespace {

constexpr std::array<std::uint8_t, 5> phy_ports{2, 3, 4, 6, 7};
constexpr std::uint8_t every_phy_port = 0xFF;
constexpr std::uint8_t first_switch_block = 20;

// The registers of one PHY port, the same on every port.
constexpr register_id phy_registers[] = {
    {0, 0, 0, 0},  {0, 0, 0, 1},  {0, 0, 0, 2},  {0, 0, 0, 3},  {0, 0, 0, 4},
    {0, 0, 0, 5},  {0, 0, 0, 6},  {0, 0, 0, 7},  {0, 0, 0, 8},  {0, 0, 0, 16},
    {0, 0, 0, 18}, {0, 0, 3, 16}, {0, 0, 4, 16}, {1, 0, 3, 0},  {1, 0, 3, 1},
    {1, 0, 3, 20}, {1, 0, 3, 22}, {1, 0, 7, 60}, {1, 0, 7, 61},
};

struct switch_block {
    std::uint8_t block;
    std::initializer_list<std::uint8_t> registers; // page 0
};

const switch_block switch_blocks[] = {
    {20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    {21, {2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 30}},
    {22, {0, 1, 4, 5, 6, 8, 9, 10, 11, 12, 13, 16, 17, 18, 20, 21}},
    {23, {0, 1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19}},
    {24,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
};

struct device_data {
    std::uint8_t phy; // a switch block, or every_phy_port
    std::uint8_t mmd, page, reg;
    register_limits limits;
};

// Every register with a mask; all others have mask 0 and are never changed
// (identifiers, status and counters).
constexpr device_data masks_and_defaults[] = {
    {every_phy_port, 0, 0, 0, {0x7980, 0x3100}},  // control: speed, duplex, autonegotiation
    {every_phy_port, 0, 0, 4, {0x2DE1, 0x0DE1}},  // advertisement
    {every_phy_port, 0, 0, 7, {0xB7FF, 0x2001}},  // next page transmit
    {every_phy_port, 0, 0, 16, {0x0090, 0x0080}}, // specific control
    {every_phy_port, 0, 3, 16, {0xD800, 0xC000}}, // LED function
    {every_phy_port, 0, 4, 16, {0x0C00, 0x0400}}, // LED polarity
    {every_phy_port, 1, 3, 0, {0x0800, 0x0000}},  // PCS control: low power
    {every_phy_port, 1, 3, 22, {0x0006, 0x0000}}, // wake error handling
    {every_phy_port, 1, 7, 60, {0x0006, 0x0006}}, // EEE advertisement
    {20, 0, 0, 4, {0x0003, 0x0003}},              // port state: forwarding
    {20, 0, 0, 6, {0x07FF, 0x07FF}},              // port-based VLAN map
    {20, 0, 0, 7, {0x0FFF, 0x0001}},              // default VLAN id
    {21, 0, 0, 4, {0x0003, 0x0003}},
    {21, 0, 0, 6, {0x07FF, 0x07FF}},
    {22, 0, 0, 4, {0x0003, 0x0003}},
    {22, 0, 0, 10, {0x8000, 0x0000}}, // ingress rate limit
    {23, 0, 0, 1, {0xFFFF, 0x0000}},  // global control
    {24, 0, 0, 0, {0xC000, 0x4000}},  // switch mode
    {24, 0, 0, 4, {0x0FF0, 0x0130}},  // ageing time
};

register_limits limits_of(const register_id& id) {
    for (const device_data& d : masks_and_defaults) {
        const bool port_matches =
            d.phy == every_phy_port ? id.phy < first_switch_block : d.phy == id.phy;
        if (port_matches && d.mmd == id.mmd && d.page == id.page && d.reg == id.reg)
            return d.limits;
    }
    return {};
}

register_table make_register_map() {
    register_table map;
    const auto add = [&map](const register_id& id) { map.emplace(id, limits_of(id)); };
    for (const std::uint8_t port : phy_ports)
        for (register_id id : phy_registers) {
            id.phy = port;
            add(id);
        }
    for (const switch_block& block : switch_blocks)
        for (const std::uint8_t reg : block.registers)
            add(register_id{0, block.block, 0, reg});
    return map;
}

} // namespace

const register_table& register_map() {
    static const register_table map = make_register_map();
    return map;
}

bool is_changed(const register_id& id, std::uint16_t value) {
    const auto found = register_map().find(id);
    if (found == register_map().end()) return false;
    const register_limits& limits = found->second;
    return (value & limits.mask) != limits.default_value;
}

changed_list build_changed_list(const std::function<std::uint16_t(const register_id&)>& value_of) {
    changed_list list;
    for (const auto& [id, limits] : register_map()) {
        const std::uint16_t value = value_of(id);
        if (is_changed(id, value)) list.emplace_back(id, value);
    }
    return list;
}
