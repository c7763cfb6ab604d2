// Which devices the DHCP server serves: one for each device whatever its
// addresses, aliases under their device, point-to-point links left out.

#include "server/dhcp_device.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t mask24 = 0xFFFFFF00;

const dhcp::listed_address listed[] = {
    {"lo", {0x7F000001, 0xFF000000}},         {"eth0", {0xC6120001, mask24}},
    {"ppp0", {0x0A000001, 0xFFFFFFFF}, true}, {"eth0", {0xC6120201, mask24}},
    {"eth0:boot", {0xC6120101, mask24}},      {"eth1", {0xC6130001, mask24}},
};

} // namespace

TEST(dhcp_device, one_device_for_all_its_addresses_and_aliases) {
    const dhcp::device lo{"lo", {{0x7F000001, 0xFF000000}}};
    const dhcp::device eth0{"eth0",
                            {{0xC6120001, mask24}, {0xC6120201, mask24}, {0xC6120101, mask24}}};
    const dhcp::device eth1{"eth1", {{0xC6130001, mask24}}};
    EXPECT_EQ(dhcp::group_devices(listed, 0), (std::vector<dhcp::device>{lo, eth0, eth1}));
    EXPECT_EQ(dhcp::group_devices(listed, 0xC6130001), std::vector<dhcp::device>{eth1});
    const dhcp::device by_alias{"eth0",
                                {{0xC6120101, mask24}, {0xC6120001, mask24}, {0xC6120201, mask24}}};
    EXPECT_EQ(dhcp::group_devices(listed, 0xC6120101), std::vector<dhcp::device>{by_alias})
        << "the chosen address first";
    EXPECT_EQ(dhcp::group_devices(listed, 0x0A000001), std::vector<dhcp::device>{})
        << "a point-to-point link is not served";
    EXPECT_EQ(dhcp::group_devices(listed, 0x01020304), std::vector<dhcp::device>{});
}
