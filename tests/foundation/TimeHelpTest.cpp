/*
 * Checks the time helpers on fixed dates, so the real clock plays no part. Differences are cut to
 * whole seconds and held to a cap.
 */
#include "foundation/TimeHelp.h"

#include <gtest/gtest.h>

namespace Pelcro::TimeHelp {
namespace {

TEST(TimeHelp, TimeAwayIsWholeSecondsEitherWayAndCapped)
{
    const DateTime now(2027, 1, 4);
    EXPECT_EQ(DiffSecondByTwoDateTime(now, now.AddSeconds(1.9)), 1);
    EXPECT_EQ(DiffSecondByTwoDateTime(now.AddHours(1), now, 60), 60);
    // About 2026 years is some 64 thousand million seconds, far more than an int holds, so the
    // result stops at its maximum.
    EXPECT_EQ(DiffSecondByTwoDateTime(now, DateTime::MinValue()), std::numeric_limits<int>::max());
}

TEST(TimeHelp, TimeSinceAStampIsNoneWhenTheClockWentBackPastIt)
{
    const DateTime now(2027, 1, 4);
    EXPECT_EQ(SecondsSince(now.AddSeconds(-1.9), now), 1);
    EXPECT_EQ(SecondsSince(now.AddHours(-1), now, 60), 60);
    EXPECT_EQ(SecondsSince(DateTime::MinValue(), now), std::numeric_limits<int>::max());
    // A stamp in the future counts as no time passed, whereas DiffSecondByTwoDateTime gives the
    // size of the gap in either direction.
    EXPECT_EQ(SecondsSince(now.AddDays(365), now), 0);
    EXPECT_EQ(SecondsSince(now, now), 0);
}

TEST(TimeHelp, TimersReadLikeAClock)
{
    EXPECT_EQ(CoverNumberToTimer(3725, true), "01:02:05");
    EXPECT_EQ(CoverNumberToTimer(3725, false), "02:05");
    // The value must become 60 before it is split, or the clock would read 00:59 or 00:60.
    EXPECT_EQ(CoverNumberToTimer(59.9996f, false), "01:00");
    EXPECT_EQ(CoverNumberToTimer(-3, false), "00:00");
}

} // namespace
} // namespace Pelcro::TimeHelp
