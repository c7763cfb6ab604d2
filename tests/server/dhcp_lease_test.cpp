// The lease table with a clock of the test's own: how long offers and
// leases live, and what the settings page may remove.

#include "dhcp_fixture.h"
#include "server/dhcp_lease.h"

#include <gtest/gtest.h>

using namespace dhcp_test;

namespace {

constexpr std::int64_t t0 = 1700000000;

class dhcp_leases : public testing::Test {
  protected:
    void SetUp() override {
        pools_.resize(2);
        pools_[0].start_ip = first;
        pools_[0].ip_num = 10;
        pools_[0].lease_time = 600;
        pools_[1].dynamic = false;
        pools_[1].static_ip = fixed;
        pools_[1].mac = mac_s;
        table_.reset(pools_);
    }
    std::vector<std::uint32_t> addresses() const {
        std::vector<std::uint32_t> result;
        for (const dhcp_lease_view& view : table_.snapshot())
            result.push_back(view.ip);
        return result;
    }

    std::vector<dhcp_pool> pools_;
    dhcp_lease_table table_;
};

} // namespace

TEST_F(dhcp_leases, an_offer_not_taken_up_lasts_five_seconds) {
    const auto offer = table_.offer(pools_, mac_a, 0, t0);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->offer_expiry, t0 + 5);
    EXPECT_EQ(table_.offer(pools_, mac_a, 0, t0 + 3)->offer_expiry, t0 + 5)
        << "offering again does not extend the offer";
    table_.expire(t0 + 5);
    EXPECT_EQ(addresses(), (std::vector<std::uint32_t>{first, fixed}));
    table_.expire(t0 + 6);
    EXPECT_EQ(addresses(), std::vector<std::uint32_t>{fixed});
    EXPECT_EQ(table_.offer(pools_, mac_b, 0, t0 + 6)->ip, first) << "the address is free again";
}

TEST_F(dhcp_leases, a_confirmed_lease_lives_its_lease_time_from_the_last_renewal) {
    ASSERT_TRUE(table_.offer(pools_, mac_a, 0, t0));
    ASSERT_TRUE(table_.confirm(first, t0 + 1));
    table_.expire(t0 + 1 + 600);
    EXPECT_EQ(addresses().size(), 2u);
    ASSERT_EQ(table_.confirm(first, t0 + 500)->renewed, t0 + 500);
    table_.expire(t0 + 1100);
    EXPECT_EQ(addresses().size(), 2u) << "counted from the renewal";
    table_.expire(t0 + 1101);
    EXPECT_EQ(addresses(), std::vector<std::uint32_t>{fixed});
}

TEST_F(dhcp_leases, lease_time_zero_ends_at_the_first_pass_after_confirmation) {
    pools_[0].lease_time = 0;
    ASSERT_TRUE(table_.offer(pools_, mac_a, 0, t0));
    ASSERT_TRUE(table_.confirm(first, t0));
    table_.expire(t0);
    EXPECT_EQ(addresses().size(), 2u);
    table_.expire(t0 + 1);
    EXPECT_EQ(addresses(), std::vector<std::uint32_t>{fixed});
}

TEST_F(dhcp_leases, static_leases_never_expire_nor_are_removed) {
    table_.expire(t0 + 100000000);
    EXPECT_EQ(addresses(), std::vector<std::uint32_t>{fixed});
    EXPECT_EQ(table_.remove(mac_s), dhcp_lease_table::removal::static_lease);
    EXPECT_EQ(table_.remove(mac_a), dhcp_lease_table::removal::not_found);
    ASSERT_TRUE(table_.offer(pools_, mac_a, 0, t0));
    EXPECT_EQ(table_.remove(mac_a), dhcp_lease_table::removal::removed);
    EXPECT_EQ(addresses(), std::vector<std::uint32_t>{fixed});
}

TEST_F(dhcp_leases, pools_at_the_top_of_the_address_space_end_there) {
    pools_[0].start_ip = 0xFFFFFFFF;
    pools_[0].ip_num = 5;
    table_.reset(pools_);
    EXPECT_EQ(table_.offer(pools_, mac_a, 0, t0)->ip, 0xFFFFFFFFu);
    EXPECT_EQ(table_.offer(pools_, mac_b, 0, t0), std::nullopt);
}
