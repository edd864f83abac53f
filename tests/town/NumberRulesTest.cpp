/*
 * Checks the helpers for scaling amounts and for writing clocks, coloured labels and struck-out
 * prices against worked values. The tests share no state and mostly pass literals straight in; the
 * strike test alone builds a scene object, because the dashes land on a child of the text.
 */
#include "town/rules/NumberRules.h"

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "town/rules/DataMgrTexts.h"

#include <gtest/gtest.h>

namespace Pelcro::APPStaticFunction {
namespace {

TEST(NumberRules, ScalingTakesTheFloatAsWrittenAndTruncatesOnce)
{
    // 0.35f is stored as slightly less than 0.35, so an exact product with 1000 would truncate to
    // 349; reading the factor as decimal 0.35 gives 350. Truncation goes towards zero, so -3.5
    // becomes -3.
    const struct {
        BigInt amount;
        float factor;
        BigInt product;
    } cases[] = {
        {1000, 0.35f, 350},
        {1000, 0.9f, 900},
        {100, 1.1f, 110},
        {-7, 0.5f, -3},
        {7, -0.5f, -3},
        {1000, 0, 0},
        {3, 1.5e10f, 45000000000},
        {1000000, 2.5e-5f, 25},
        {BigInt::Pow(10, 40), 1.15f, BigInt::Pow(10, 38) * 115},
    };
    for (const auto& [amount, factor, product] : cases)
        EXPECT_EQ(BigMultiply(amount, factor), product) << factor;
    EXPECT_EQ(DecimalMultiply(7, 0.35f), Decimal::Parse("2.45"));
}

TEST(NumberRules, ClockTexts)
{
    EXPECT_EQ(FormatIntToStringDate(3661), "01:01:01");
    EXPECT_EQ(FormatIntToStringDate(360000), "100:00:00");

    const DateTime start(2027, 1, 4);
    EXPECT_EQ(DataMgrTexts::GetDateDiff(start, DateTime(2027, 1, 5, 2, 3, 4)), "1D 02:03:04");
    EXPECT_EQ(DataMgrTexts::GetDateDiff(start, DateTime(2027, 1, 4, 23, 59, 59)), "23:59:59");
    // An end before the start reads as zero, while the count of seconds below keeps its sign and
    // drops the fraction.
    EXPECT_EQ(DataMgrTexts::GetDateDiff(start, start.AddDays(-2.5)), "00:00:00");
    EXPECT_EQ(DataMgrTexts::GetDateDiffSeconds(start, start.AddSeconds(-1.9)), -1);
}

TEST(NumberRules, TwoColouredTextNeverThrows)
{
    const std::vector<std::string> colours{"ff0000", "00ff00"};
    EXPECT_EQ(SetColor("A", "B", true, colours), "<color=#ff0000>A</color><color=#00ff00>\nB</color>");
    EXPECT_EQ(SetColor("A", "B", false, {}), "AB");
    // Two parts need two colours, but an empty list is accepted and leaves the text plain.
    EXPECT_EQ(SetColor("A", "B", false, std::span(colours).first(1)), "Error!");
    EXPECT_EQ(SetColor("A{", "B", false, colours), "Error!");
}

TEST(NumberRules, AStrikeCoversTwoCharactersWithEachDash)
{
    Text& price = *Instantiate(Template(R"(<Text size="100 30"/>)", "price")).Get<Text>();
    price.SetText("1234元");
    SetStrickoutText(price);
    // Five characters take three dashes, the odd one getting a whole dash. Counting UTF-8 bytes
    // would give seven and so a fourth dash.
    EXPECT_EQ(price.Object().Child(0).Get<Text>()->GetText(), "一一一");
}

} // namespace
} // namespace Pelcro::APPStaticFunction
