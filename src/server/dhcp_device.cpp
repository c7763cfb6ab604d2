#include "dhcp_device.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>

namespace dhcp {

namespace {

// An alias's label is its device's name, a colon and a tag of its own.
std::string device_of(const std::string& name) {
    return name.substr(0, name.find(':'));
}

std::uint32_t host_order(const sockaddr* address) {
    return address ? ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) : 0;
}

} // namespace

std::vector<device> group_devices(std::span<const listed_address> listed, std::uint32_t interface) {
    std::vector<device> devices;
    for (const listed_address& entry : listed) {
        if (entry.point_to_point) continue;
        const std::string name = device_of(entry.name);
        auto found = std::ranges::find(devices, name, &device::name);
        if (found == devices.end()) found = devices.insert(devices.end(), {name, {}});
        found->addresses.push_back(entry.address);
    }
    if (interface == 0) return devices;
    for (device& candidate : devices) {
        auto chosen = std::ranges::find(candidate.addresses, interface, &own_address::address);
        if (chosen == candidate.addresses.end()) continue;
        std::rotate(candidate.addresses.begin(), chosen, chosen + 1);
        return {candidate};
    }
    return {};
}

std::optional<std::vector<device>> served_devices(std::uint32_t interface) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    std::vector<listed_address> listed;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET)
            listed.push_back({entry->ifa_name,
                              {host_order(entry->ifa_addr), host_order(entry->ifa_netmask)},
                              (entry->ifa_flags & IFF_POINTOPOINT) != 0});
    if (listed.empty()) return std::nullopt;
    return group_devices(listed, interface);
}

std::uint32_t address_for(std::span<const own_address> own, std::uint32_t client) {
    for (const own_address& mine : own)
        if ((mine.address & mine.netmask) == (client & mine.netmask)) return mine.address;
    return own.empty() ? 0 : own.front().address;
}

} // namespace dhcp
