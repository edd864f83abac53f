#include "foundation/TimeHelp.h"

#include <gtest/gtest.h>

namespace Pelcro::TimeHelp {
namespace {

TEST(TimeHelp, TimeAwayIsWholeSecondsEitherWayAndCapped)
{
    const DateTime now(2027, 1, 4);
    EXPECT_EQ(DiffSecondByTwoDateTime(now, now.AddSeconds(1.9)), 1);
    EXPECT_EQ(DiffSecondByTwoDateTime(now.AddHours(1), now, 60), 60);
    EXPECT_EQ(DiffSecondByTwoDateTime(now, DateTime::MinValue()), std::numeric_limits<int>::max());
}

TEST(TimeHelp, TimersReadLikeAClock)
{
    EXPECT_EQ(CoverNumberToTimer(3725, true), "01:02:05");
    EXPECT_EQ(CoverNumberToTimer(3725, false), "02:05");
    EXPECT_EQ(CoverNumberToTimer(59.9996f, false), "01:00");
    EXPECT_EQ(CoverNumberToTimer(-3, false), "00:00");
}

} // namespace
} // namespace Pelcro::TimeHelp
