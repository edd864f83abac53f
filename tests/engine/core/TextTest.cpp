/*
 * Checks how values become text and how text is split and parsed, with the stress on rounding,
 * escapes and refused input.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Format, WritesNumbers)
{
    // Ties round away from zero here, so 2.5 gives "3". Rounding starts from the short decimal
    // form: 0.35f lies slightly below 0.35, yet gives "0.4". A result that rounds to zero loses
    // its minus sign.
    const struct {
        FormatArg value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.35f, "", "0.35"},         {2.0f, "", "2"},        {1234567.0f, "", "1234567"},
        {1.5e10f, "", "1.5E+10"},    {1e-5f, "", "1E-05"},   {-0.0f, "", "0"},
        {0.1 + 0.2, "", "0.3"},      {2.5f, "F0", "3"},      {-2.5, "0", "-3"},
        {0.35f, "F1", "0.4"},        {9.96f, "0.0", "10.0"}, {-0.04f, "F1", "0.0"},
        {1e10f, "0", "10000000000"}, {7, "D2", "07"},        {-7, "00", "-07"},
        {123, "00", "123"},          {0.125f, "P0", "13%"},  {1234567, "N0", "1,234,567"},
        {1.5f, "0.##", "1.5"},       {0, "0.##", "0"},       {Decimal(0.005), "0.00", "0.01"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format), text) << format;
}

TEST(Format, FillsItemsAndRefusesBrokenFormats)
{
    // Doubled braces stand for single ones, so the parts are 科技, {, 05, a colon, 5 and }. The
    // surplus argument is ignored.
    EXPECT_EQ(Format("{1}{{{0:00}:{0}}}", 5, "科技", "unused"), "科技{05:5}");
    for (const char* format : {"{1}", "{-1}", "{", "}", "{}", "{name}", "{0:Q}", "{0:F999}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(Strings, SplitAndParse)
{
    EXPECT_THAT(Split("1##68 ", '#'), ElementsAre("1", "", "68 "));
    EXPECT_THAT(Words("  tap \t Shop "), ElementsAre("tap", "Shop"));
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("a.a.", "a", "aa"), "aa.aa.");
    EXPECT_EQ(ToLower("Panel_AZ店"), "panel_az店");
    EXPECT_EQ(TryParseInt(" +68 "), 68);
    for (const char* text : {"", "6 8", "1.0", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_THROW(ParseFloat("nan"), std::invalid_argument);
}

} // namespace
} // namespace engine
