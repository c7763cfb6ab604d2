// When a dropped session tries again, and when it gives up.

#include "session/reconnect_plan.h"

#include <gtest/gtest.h>

namespace {

TEST(ReconnectPlan, DoublesThePauseUpToHalfAMinute) {
    const unsigned expected[] = {1, 2, 4, 8, 16, 30, 30, 30};
    for (unsigned attempt = 0; attempt < std::size(expected); ++attempt)
        EXPECT_EQ(reconnect_delay(attempt).count(), expected[attempt]) << "attempt " << attempt;
    EXPECT_EQ(reconnect_delay(4000000000u).count(), 30) << "no overflow after a long wait";
}

TEST(ReconnectPlan, GivesUpOnlyWhenTheHostRefusedUs) {
    using enum session_end::cause;
    for (const session_end::cause again :
         {name_not_found, connect_failed, handshake_failed, open_failed, no_device, device_removed,
          closed_by_peer, connection_lost, no_reply})
        EXPECT_TRUE(worth_retrying(again)) << static_cast<int>(again);
    for (const session_end::cause stop : {none, login_refused, host_key_changed})
        EXPECT_FALSE(worth_retrying(stop)) << static_cast<int>(stop);
}

} // namespace
