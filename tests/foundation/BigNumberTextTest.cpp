/*
 * Checks how large numbers are shortened to text in three styles: grouped digits, one decimal
 * place and two. The style lies in a global table that GetLongString reads, so each test sets it
 * before asking.
 */
#include "data/tables/AppConst.h"
#include "foundation/ActionExtension.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pelcro {
namespace {

void UseStyle(bool grouped, bool twoPlaces)
{
    AppConst_Data::AppConstDataArray.goldLengthShow = grouped;
    AppConst_Data::AppConstDataArray.goldDisplayLength = twoPlaces;
}

TEST(BigNumberText, CutsDigitsInEachStyle)
{
    // Digits are cut and not rounded: 123456 gives 123.4K, and -1999999 gives -1.9M. Grouped text
    // moves to the next unit only past six digits. The last unit, oo, stands for 10 to the power
    // of 57, so beyond it the number in front grows.
    const struct {
        BigInt number;
        const char *grouped, *onePlace, *twoPlaces;
    } cases[] = {
        {0, "0", "0", "0"},
        {-999, "-999", "-999", "-999"},
        {1000, "1,000", "1.0K", "1.00K"},
        {123456, "123,456", "123.4K", "123.45K"},
        {-1999999, "-1,999K", "-1.9M", "-1.99M"},
        {1234567890, "1,234M", "1.2B", "1.23B"},
        {BigInt::Pow(10, 16), "10,000T", "10.0aa", "10.00aa"},
        {BigInt::Pow(10, 62), "100,000oo", "100000.0oo", "100000.00oo"},
        {BigInt::Pow(10, 63), "1,000,000oo", "1000000.0oo", "1000000.00oo"},
    };
    for (const auto& [number, grouped, onePlace, twoPlaces] : cases) {
        UseStyle(true, false);
        EXPECT_EQ(GetLongString(number), grouped);
        UseStyle(false, false);
        EXPECT_EQ(GetLongString(number), onePlace);
        UseStyle(false, true);
        EXPECT_EQ(GetLongString(number), twoPlaces);
    }
}

TEST(BigNumberText, FractionsAreRoundedFirst)
{
    UseStyle(true, false);
    EXPECT_EQ(GetLongString(1234.6f), "1,235");
    EXPECT_EQ(GetLongString(Decimal(2.5)), "3");
    // Rounds to zero and must not keep its minus sign.
    EXPECT_EQ(GetLongString(-0.4), "0");
    EXPECT_EQ(GetLongString(1e20f), "100,000aa");
}

TEST(BigNumberText, WhatIsNotANumberWritesAsZero)
{
    for (const bool grouped : {true, false}) {
        UseStyle(grouped, false);
        // HUGE_VAL is infinity, which stays infinite as a float.
        for (const double number : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            EXPECT_EQ(GetLongString(number), "0") << number;
            EXPECT_EQ(GetLongString(static_cast<float>(number)), "0") << number;
        }
    }
}

} // namespace
} // namespace Pelcro
