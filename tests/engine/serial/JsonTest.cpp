/*
 * Checks the JSON reader at three levels: single tokens, a loose JsonData tree, and mapping onto
 * the members of Market. The spelling of a number decides its token type, and the mapper then
 * accepts or refuses that type for a member, so the token cases explain many of the mapping faults
 * further down.
 */
#include "engine/serial/JsonMapper.h"
#include "engine/serial/Samples.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, NumbersAreTypedByTheirSpelling)
{
    // A decimal point gives a float, or a double once there are seven decimals. Whole numbers take
    // the smallest type that holds them, but 2 to the 63rd is still a Long token although its
    // value is a BigInt. An exponent without a point gives a BigInter, even for 2000E-3, while
    // 2e-3 drops to the Int 0.
    const struct {
        const char* text;
        JsonToken token;
        serial::Scalar value;
    } cases[] = {
        {"0.5", JsonToken::Float, 0.5f},
        {"-0.000001", JsonToken::Float, -0.000001f},
        {"1.5e3", JsonToken::Float, 1500.0f},
        {"0.1234567", JsonToken::Double, 0.1234567},
        {"-2147483648", JsonToken::Int, INT32_MIN},
        {"2147483648", JsonToken::Long, int64_t{2147483648}},
        {"9223372036854775808", JsonToken::Long, BigInt::Pow(2, 63)},
        {"18446744073709551616", JsonToken::BigInter, BigInt::Pow(2, 64)},
        {"-9223372036854775809", JsonToken::BigInter, BigInt(INT64_MIN) - 1},
        {"2e3", JsonToken::BigInter, BigInt(2000)},
        {"2000E-3", JsonToken::BigInter, BigInt(2)},
        {"2e-3", JsonToken::Int, 0},
    };
    for (const auto& [text, token, value] : cases) {
        JsonReader reader(text);
        EXPECT_EQ(reader.Read(), token) << text;
        EXPECT_EQ(reader.Value(), value) << text;
    }
}

TEST(Json, ReadsATreeWithCommentsQuotesAndEscapes)
{
    const JsonData tree = JsonMapper::ToObject(R"(// texts
        [['it\'s "so"', "\u5e97\ud83d\ude00\ud800\n"], /* none */ null, {"b": 1, "a": true, "b": 2}])");
    ASSERT_EQ(tree.Count(), 3);
    EXPECT_EQ(tree[0][0].ToString(), "it's \"so\"");
    // The surrogate pair joins into one character; the lone half becomes a replacement character.
    EXPECT_EQ(tree[0][1].ToString(), "店😀\uFFFD\n");
    EXPECT_TRUE(tree[1].IsNull());
    EXPECT_EQ(tree[2].Count(), 2);
    // A repeated key keeps its first place but takes the last value, so b is still at index 0 and
    // the count is 2.
    EXPECT_EQ(tree[2][0].ToString(), "2");
    EXPECT_THROW(tree[3], std::out_of_range);
}

TEST(Json, MapsMembersByExactNameAndKeepsTheOtherDefaults)
{
    // area is written with seven decimals because a double member refuses a float token, as the
    // fault for 1.5 below shows.
    const auto markets = JsonMapper::ToObject<std::deque<Market>>(R"([{}, {
        "Day": 9, "extra": [{"day": 9}], "visitors": 3, "tax": 2, "area": 0.2500000, "name": null, "season": 3,
        "gold": 1000000000000000000000000000000, "takings": [1, 4000000000, 2e3], "opened": "2027-01-04",
        "price": 0.1000000, "record": 8, "weights": {"figs": [1, 0.5]}}])");
    ASSERT_EQ(markets.size(), 2u);
    EXPECT_EQ(markets[0].name, "unnamed");
    const Market& market = markets[1];
    // day is still its default of 1: "Day" differs in case, and the day inside the unknown "extra"
    // must not leak out.
    EXPECT_EQ(std::tie(market.day, market.visitors, market.tax, market.area), std::tuple(1, 3, 2.0f, 0.25));
    // A null empties the name instead of leaving "unnamed".
    EXPECT_EQ(std::tie(market.name, market.season, market.record), std::tuple("", Season::Autumn, 8));
    EXPECT_EQ(market.gold, BigInt::Pow(10, 30));
    EXPECT_EQ(market.price, Decimal(0.1));
    EXPECT_EQ(market.opened, DateTime(2027, 1, 4));
    EXPECT_THAT(market.takings, ElementsAre(1, 4000000000, 2000));
    EXPECT_THAT(market.weights.at("figs"), ElementsAre(1, 0.5f));
}

TEST(Json, FaultsAreNamedWithTheirPlace)
{
    // Each text is only a part of the message. Places are given as a line for broken syntax and as
    // a member path for values that don't fit. In 01 the number ends after the 0, so the 1 is the
    // token complained about. The 100000 brackets must meet a depth limit, and the huge exponent
    // must be refused, not worked out.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Input doesn't evaluate to proper JSON text"},
        {R"({"name": "open)", "Input doesn't evaluate to proper JSON text"},
        {"{} /* open", "Input doesn't evaluate to proper JSON text"},
        {"{\n\"day\": 1,\n}", "Invalid token '}' in input string (line 3)"},
        {"{} {}", "Invalid token '{'"},
        {R"({"day": 01})", "Invalid token '1'"},
        {R"({"gold": 1e999999999})", "Invalid token '1e999999999'"},
        {R"({"tax": 1.0e99})", "Invalid token '1.0e99'"},
        {R"({"day": 1.x})", "Invalid character 'x' in input string"},
        {R"({"name": "\q"})", "Invalid character 'q'"},
        {std::string(100000, '['), "nested too deeply"},
        {R"({"area": 1.5})", "Can't assign value '1.5' (type float) to type double (at area)"},
        {R"({"weights": {"figs": [1, 0.1234567]}})", "(type double) to type float (at weights.figs.1)"},
        {R"({"day": 2147483648})", "(type long) to type int"},
        {R"({"visitors": 9223372036854775808})", "to type long"},
        {R"({"gold": 1.0})", "(type float) to type BigInt"},
        {R"({"name": 1})", "(type int) to type string"},
        {R"({"day": null})", "Can't assign null to an instance of type int"},
        {R"({"day": []})", "Type int can't act as an array"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { JsonMapper::ToObject<Market>(fault.first); },
                    ThrowsMessage<JsonError>(HasSubstr(fault.second)));
}

} // namespace
} // namespace engine
