// The DHCP settings record: its element layout, the pools in both forms,
// and what reading keeps when a value cannot be taken.

#include "server/dhcpd_param.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string saved(const dhcpd_param& settings) {
    pugi::xml_document document;
    settings.save_tree(document);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

void load(dhcpd_param& settings, const char* xml) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml));
    settings.load_tree(document);
}

} // namespace

TEST(dhcpd_param, defaults_and_pools_are_written_in_order) {
    dhcpd_param settings;
    EXPECT_EQ(saved(settings), "<Dhcpd><Enable>false</Enable><Interface>0.0.0.0</Interface>"
                               "<LogLevel>DISABLED</LogLevel><Pools/></Dhcpd>");
    dhcp_pool range;
    range.start_ip = 0xC6120064;
    range.ip_num = 20;
    dhcp_pool binding;
    binding.dynamic = false;
    binding.static_ip = 0xC61200C8;
    binding.mac = {0x02, 0xab, 0, 0, 0, 1};
    binding.lease_time = 3600;
    binding.boot_file = "pxe.bin";
    binding.tftp_server = 0xC6120002;
    binding.router = 0xC6120001;
    binding.subnet = 0xFFFFFF00;
    settings.pools = {range, binding};
    EXPECT_EQ(saved(settings),
              "<Dhcpd><Enable>false</Enable><Interface>0.0.0.0</Interface>"
              "<LogLevel>DISABLED</LogLevel><Pools>"
              "<Pool Type=\"dynamic\"><StartIP>198.18.0.100</StartIP><IPNum>20</IPNum>"
              "<LeaseTime>2880</LeaseTime></Pool>"
              "<Pool Type=\"static\"><IP>198.18.0.200</IP><MAC>02:AB:00:00:00:01</MAC>"
              "<LeaseTime>60</LeaseTime><BootFile>pxe.bin</BootFile>"
              "<TftpServer>198.18.0.2</TftpServer><Router>198.18.0.1</Router>"
              "<Subnet>255.255.255.0</Subnet></Pool></Pools></Dhcpd>");
    dhcpd_param read;
    load(read, saved(settings).c_str());
    EXPECT_EQ(read.pools, settings.pools);
}

TEST(dhcpd_param, reading_takes_what_it_can) {
    dhcpd_param settings;
    load(settings, "<Dhcpd><Pools>"
                   "<Pool Type=\"Dynamic\"><IP>10.0.0.9</IP><MAC>1:2:3:4:5</MAC></Pool>"
                   "<Pool Type=\"dynamic\"><StartIP>10.0.0.300</StartIP><IPNum>x</IPNum>"
                   "<LeaseTime>1</LeaseTime><Router>nowhere</Router>"
                   "<TftpServer>tftp.example</TftpServer></Pool>"
                   "</Pools></Dhcpd>");
    ASSERT_EQ(settings.pools.size(), 2u);
    const dhcp_pool& odd = settings.pools[0];
    EXPECT_FALSE(odd.dynamic) << "any type but \"dynamic\" is static";
    EXPECT_EQ(odd.static_ip, 0x0A000009u);
    EXPECT_EQ(odd.mac, dhcp::mac_address{}) << "five numbers are no MAC";
    EXPECT_EQ(odd.lease_time, 172800u);
    const dhcp_pool& range = settings.pools[1];
    EXPECT_EQ(range.start_ip, 0u);
    EXPECT_EQ(range.ip_num, 0u);
    EXPECT_EQ(range.lease_time, 60u);
    EXPECT_EQ(range.router, 0u);
    EXPECT_EQ(range.tftp_server, 0u) << "a name is no address: this machine";
}

TEST(dhcpd_param, a_missing_pools_element_keeps_the_pools) {
    dhcpd_param settings;
    settings.pools.resize(1);
    load(settings, "<Dhcpd><Enable>true</Enable></Dhcpd>");
    EXPECT_TRUE(settings.enable);
    EXPECT_EQ(settings.pools.size(), 1u);
}
