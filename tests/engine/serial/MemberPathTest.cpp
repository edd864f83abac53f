/*
 * Checks reading, comparing and setting a member of a Market through a dotted path and plain text.
 * A path step is a member name, a map key or a list index, and faults come out as
 * std::invalid_argument.
 */
#include "engine/serial/MemberPath.h"
#include "engine/serial/Samples.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace samples;

TEST(MemberPath, ReadsThroughMapsListsAndPointers)
{
    const Market market = BusyMarket();
    // A map reads as its number of entries and an absent pointer as "null". The 2 in stalls.2 is a
    // key, not a position.
    const std::pair<const char*, const char*> cases[] = {
        {"tax", "0.35"},          {"season", "3"},   {"stalls.2.stock", "40"},   {"stalls.9.annex.stock", "5"},
        {"stalls", "2"},          {"motto", "null"}, {"stalls.2.annex", "null"}, {"fairs.2021-01-07", "true"},
        {"weights.figs.0", "1.5"}};
    for (const auto& [path, text] : cases)
        EXPECT_EQ(GetMember(market, path), text);
    // A whole stall has no text form, and a path can't go on through an absent annex.
    for (const char* path : {"", "Tax", "tax.x", "stalls.3", "stalls.2", "sunny.2", "stalls.2.annex.stock"})
        EXPECT_THROW(GetMember(market, path), std::invalid_argument) << path;

    EXPECT_TRUE(CompareMember(market, "takings.1", "999") > 0);
    EXPECT_TRUE(CompareMember(market, "tax", "0.35") == 0);
    // An absent motto isn't the same as an empty one.
    EXPECT_TRUE(CompareMember(market, "motto", "") != 0);
}

TEST(MemberPath, SettingNotifiesAndChecksTheValue)
{
    Market market = BusyMarket();
    int heard = 0;
    // Listens on the stall's own stock, so a set through the path has to go through the observable
    // value and not around it.
    const Subscription listening = market.stalls.At(2).stock.Subscribe([&](int stock) { heard = stock; });
    SetMember(market, "stalls.2.stock", "41");
    EXPECT_EQ(heard, 41);

    SetMember(market, "fairs.2027-05-01", "true");
    EXPECT_TRUE(market.fairs.At(DateTime(2027, 5, 1)).Get());
    // A fraction isn't cut down to fit a whole number, and a map can be read as a count but not
    // set from one.
    EXPECT_THROW(SetMember(market, "day", "1.5"), std::invalid_argument);
    EXPECT_THROW(SetMember(market, "stalls", "1"), std::invalid_argument);
}

} // namespace
} // namespace engine
