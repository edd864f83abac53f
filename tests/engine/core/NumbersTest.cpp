/*
 * Exercises the number, date and random types at the edges of their ranges, where built-in
 * arithmetic would overflow or round differently. The big integer grows past 64 bits and saturates
 * only when converted back, whereas the decimal has a fixed number of digits and throws once a
 * value is too large. The free conversions and sums stop at the limits of their type.
 */
#include "engine/core/Numbers.h"
#include "engine/core/DateTime.h"
#include "engine/core/Decimal.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace engine {
namespace {

TEST(BigInt, CrossesSixtyFourBitsInBothDirections)
{
    const BigInt top = INT64_MAX, bottom = INT64_MIN;
    EXPECT_EQ((top + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((bottom - 1).ToString(), "-9223372036854775809");
    EXPECT_EQ((top * top).ToString(), "85070591730234615847396907784232501249");
    // The quotient is 2^63, one more than a signed 64-bit integer holds, so the division has to
    // widen its result.
    EXPECT_EQ(bottom / -1, top + 1);
    EXPECT_EQ(bottom.Abs(), BigInt(uint64_t{1} << 63));
    EXPECT_TRUE((top * top / top).FitsLong());
    EXPECT_LT(bottom - 1, bottom);
    EXPECT_GT(top + 1, 0);
}

TEST(BigInt, TruncatesTowardZeroAndSaturates)
{
    const BigInt huge = BigInt::Pow(10, 30);
    EXPECT_EQ(BigInt(-7) / 2, -3);
    // The remainder takes the sign of the dividend, in keeping with division that truncates toward
    // zero.
    EXPECT_EQ((-huge - 7) % 10, -7);
    EXPECT_EQ(BigInt(-2.9), -2);
    EXPECT_EQ(BigInt(1e20), BigInt::Pow(10, 20));
    EXPECT_EQ(huge.ToInt(), INT_MAX);
    EXPECT_EQ((-huge).ToLong(), INT64_MIN);
    EXPECT_DOUBLE_EQ(huge.ToDouble(), 1e30);
    EXPECT_THROW(huge / 0, std::domain_error);
    EXPECT_THROW(BigInt{NAN}, std::overflow_error);
}

TEST(BigInt, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(BigInt::Parse(" -1000000000000000000000 "), -BigInt::Pow(10, 21));
    for (const char* text : {"", "-", "1.5", "1 2", "--1", "+-1", "0x10"})
        EXPECT_FALSE(BigInt::TryParse(text)) << text;
}

TEST(Decimal, IsExactUpToItsDigitsAndThenRoundsHalfToEven)
{
    // This is 2^96 - 1. Taking 0.5 away gives a value ending in 334.5, which has one digit too
    // many; the tie goes to the even 334. A float is first cut to seven significant digits, which
    // turns 16777216 into 16777220.
    const Decimal largest = Decimal::Parse("79228162514264337593543950335");
    const std::pair<Decimal, const char*> cases[] = {
        {Decimal(0.1f) + Decimal(0.2f), "0.3"},
        {Decimal(0.35f) * 1000, "350.00"},
        {Decimal(16777216.0f), "16777220"},
        {Decimal(-1e-5f), "-0.00001"},
        {Decimal(10) / 4, "2.5"},
        {Decimal(2) / 3, "0.6666666666666666666666666667"},
        {Decimal(-100) / 3, "-33.333333333333333333333333333"},
        {largest - Decimal(0.5), "79228162514264337593543950334"},
        {Decimal(2.5).Round(), "2"},
        {Decimal(-3.5).Round(), "-4"},
        {Decimal(-2.1).Floor(), "-3"},
        {Decimal(2.1).Ceiling(), "3"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal(1.5));
    EXPECT_LT(Decimal(1.25), Decimal(1.3));
    EXPECT_EQ(Decimal(-2.9).ToBigInt(), -2);
    EXPECT_THROW(largest + 1, std::overflow_error);
    EXPECT_THROW(largest / 0, std::domain_error);
}

TEST(Numbers, ConversionsSaturateAndRoundHalfToEven)
{
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    // 2^63 is one above the largest 64-bit value, so it must be caught before the cast.
    EXPECT_EQ(ToLong(0x1p63), INT64_MAX);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
}

TEST(Numbers, SumsStopAtTheLimits)
{
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(INT_MAX, INT_MIN), -1);
    // The exact result is 2^31, one above INT_MAX. Negating the second operand first and then
    // adding would already overflow.
    EXPECT_EQ(SaturatingSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingSub(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(SaturatingAdd<int64_t>(INT64_MAX, INT_MAX), INT64_MAX);
    EXPECT_EQ(SaturatingSub<int64_t>(5, 7), -2);
}

TEST(DateTime, KeepsTheCalendar)
{
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // Adding 45 seconds to 23:59:30 passes midnight by 15 seconds, and 2028 is a leap year, so the
    // day is 29 February.
    EXPECT_EQ(DateTime::Parse("2028-02-28T23:59:30").AddSeconds(45).ToString(), "2028-02-29T00:00:15");
    EXPECT_EQ(DateTime::Parse("2021 - 01 - 07"), DateTime(2021, 1, 7, 13, 5).Date());
    for (const char* text : {"2027-02-29", "2027-13-01", "2027-01", "2027-01-01T24:00:00", "today"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::out_of_range);
}

TEST(Random, RangesLeaveOutTheirTopAndASeedRepeats)
{
    std::set<int> seen;
    // With four possible values, 200 draws make it practically certain that each turns up.
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);

    Random::Seed(7);
    // The width of this range does not fit in an int, so it also tries the arithmetic behind the
    // draw.
    const int first = Random::Range(INT_MIN, INT_MAX);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), first);
}

} // namespace
} // namespace engine
