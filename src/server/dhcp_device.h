#pragma once
// The network devices the DHCP server serves: one socket for each device,
// however many IPv4 addresses it carries, labelled aliases ("eth0:1")
// included. A reply names as the server the device's address on the
// client's subnet.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dhcp {

// One IPv4 address of a device, host order.
struct own_address {
    std::uint32_t address = 0;
    std::uint32_t netmask = 0;

    bool operator==(const own_address&) const = default;
};

struct device {
    std::string name; // the device itself, never an alias's label
    std::vector<own_address> addresses;

    bool operator==(const device&) const = default;
};

// An address as the system lists it, under its device's name or an
// alias's label.
struct listed_address {
    std::string name;
    own_address address;
    bool point_to_point = false;
};

// The devices to serve among `listed`: every device for the interface
// 0.0.0.0, else the one that has `interface`, whose address then comes
// first. Point-to-point links are left out; a device keeps the order in
// which it and its addresses were listed.
std::vector<device> group_devices(std::span<const listed_address> listed, std::uint32_t interface);
// The same over the system's own list; nullopt when it cannot be read.
std::optional<std::vector<device>> served_devices(std::uint32_t interface);

// The address of `own` on the subnet of `client`; the first when none is
// (and 0 when there is none at all).
std::uint32_t address_for(std::span<const own_address> own, std::uint32_t client);

} // namespace dhcp
