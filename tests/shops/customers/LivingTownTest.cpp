/*
 * Lets whole towns of customers and cars run for simulated minutes and checks that nobody is lost,
 * stuck or left behind. Both tests boot with prepared shops, advance the game with Wait, and
 * compare after each stretch the spawner's total, the list of figures and the overlays on screen.
 * EachTown watches one town for 620 seconds, its id being the test's parameter; the other test
 * moves from town to town at random moments.
 */
#include "engine/core/Random.h"
#include "engine/navigation/Graph.h"
#include "foundation/ui/widgets/ScreenToWorldMgr.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/CustomersFixture.h"

#include <map>

namespace Pelcro {
namespace {

class LivingTown : public CustomersFixture {
protected:
    static void ExpectEveryoneCounted()
    {
        const auto overlays = ScreenToWorldMgr::Instance().FollowParentTrans->GetAllInChildren<AIHitpoint>();
        EXPECT_EQ(Spawner().m_AiNumTotel, std::ssize(Figures()));
        EXPECT_EQ(overlays.size(), Figures().size());
    }
};

class EachTown : public LivingTown, public testing::WithParamInterface<int> {};

TEST_P(EachTown, ThrivesForTenMinutes)
{
    const int townId = GetParam();
    Boot([&] {
        Player().MapIndex = GetMapIndexById(townId);
        Player().Level = CurrentMapRow().levelLimit + 1;
        OpenShops(townId, 3);
        // Shops that can empty this town's purses.
        for (auto& [id, shop] : CurrentTown().Shops)
            shop.m_Capacity = 3;
        CurrentTown().plant.carNumLv = 1;
        CurrentTown().Ornamental.m_Balloon = CurrentTown().Ornamental.m_Icecream = 1;
    });
    MapData& town = CurrentTown();
    const BigInt goldAtFirst = town.Gold;
    int restocked = 0;
    bool gainedExperience = false, gainedSmiles = false;
    // Declared after the counter and the flags that the callbacks capture by reference, so it is
    // destroyed before them.
    Subscriptions watches;
    for (int index = 0; index < 3; ++index) {
        const Observable<int>& stock = ShopAt(index).GetShopData().m_Inventory;
        // Adds up the rises alone: a stock going from 5 to 8 adds 3, and from 8 to 6 adds 0.
        // Starting from the present stock keeps the opening goods out of the sum.
        const auto count = [&, last = stock.Get()](int now) mutable {
            restocked += std::max(now - std::exchange(last, now), 0);
        };
        stock.Subscribe(count).AddTo(watches);
    }
    Player().Smile.Subscribe([&](float smile) { gainedExperience |= smile > 0; }).AddTo(watches);
    ShopAt(3).GetShopData().m_LandUnlockSmile.Subscribe([&](int smiles) { gainedSmiles |= smiles > 0; }).AddTo(watches);

    // Nobody stays in one place for a minute, but a car that waits for goods.
    std::map<const AI*, std::pair<Vec2, int>> lastMoved;
    for (int second = 0; second < 620; ++second) {
        game->Wait(1);
        for (const Ref<AI>& figure : Figures()) {
            const Vec2 position = figure->Object().WorldPosition();
            auto& [where, when] = lastMoved[figure.Get()];
            // A new entry holds second 0, so a figure first seen at second 300 would fail at once,
            // did its position not differ from the default one and set the time to 300.
            if (position != where || figure->State() == CustomerState::STATE_SUPPLY)
                std::tie(where, when) = std::pair(position, second);
            // A figure that last moved at second 100 passes at 159 and fails at 160.
            ASSERT_LT(second - when, 60) << "stuck in state " << static_cast<int>(figure->State());
            // The first crowd is scattered about, and steps onto the walks.
            if (second > 5) {
                // A path from a spot to itself ends where the graph places that spot, so the
                // distance tells how far the figure is off its way.
                const Path path =
                    Graph::Named(figure->m_AiData.IsCar() ? "Point" : "Normal").FindPath(position, position, 0);
                ASSERT_LT(Distance(path.back(), position), 0.15f)
                    << "off the way at " << position.x << " " << position.y;
            }
        }
        ExpectEveryoneCounted();
    }

    EXPECT_GT(town.Gold, goldAtFirst);
    EXPECT_GT(restocked, 0);
    EXPECT_TRUE(gainedExperience);
    EXPECT_TRUE(gainedSmiles);
    EXPECT_GT(town.RecentSettlementData.m_Visitors, 50);
    EXPECT_GT(town.Efficiency.m_Total, 50);
    EXPECT_EQ(Cars().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Towns, EachTown, testing::Range(0, kTownCount));

TEST_F(LivingTown, FiftyChangesOfTownInMidWaveLeaveNobodyBehind)
{
    Boot([] {
        for (int town = 0; town < kTownCount; ++town) {
            OpenShops(town, 4);
            GetMapdataById(town)->Ornamental.m_Icecream = 1;
        }
    });
    for (int change = 1; change <= 50; ++change) {
        // The random length lets the change fall at a different point of a wave each time.
        game->Wait(Random::Range(0.0f, 12.0f));
        ExpectEveryoneCounted();
        GoTo(change % kTownCount);
        // Checked straight after the change, before a new crowd can gather and hide leftovers of
        // the old one.
        EXPECT_LE(Figures().size(), 1u);
    }
    game->Wait(120);
    ExpectEveryoneCounted();
    EXPECT_GT(CurrentTown().Efficiency.m_Total, 0);
}

} // namespace
} // namespace Pelcro
