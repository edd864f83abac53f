/*
 * Checks how two spinning games come to rest: the wheel must pay the prize that stands at its
 * pointer, and the reel must stop with an item in the middle. The wheel's prize table is rewritten
 * so that the balance alone tells which prize was paid.
 */
#include "data/tables/OfferTables.h"
#include "support/Probe.h"
#include "tasks/TasksTest.h"
#include "tasks/events/Panel_Turntable_l.h"
#include "tasks/events/SlotMachineRoot.h"
#include "town/CDMgr.h"

#include <set>

namespace Pelcro {
namespace {

using LuckyWheel = TasksTest;

// The prize is read off the screen: the display whose first child stands highest is the one at the
// pointer, and its name is the prize's id.
int PrizeAtThePointer()
{
    const auto displays = playtest::FindObject("Panel_Turntable_l/award").Children();
    const auto height = [](const Ref<SceneObject>& display) { return display->Child(0).WorldPosition().y; };
    return std::stoi((*std::ranges::max_element(displays, {}, height))->Name());
}

TEST_F(LuckyWheel, PaysThePrizeItStopsAtEvenWhenClosedAtOnce)
{
    Open();
    Player().AdsFree = true;
    for (Turntable_Property& prize : Turntable_Data::TurntableDataArray) {
        // Prize 3 pays 13, for instance, so different ids never pay alike.
        prize.tyep = ExpType::diamond;
        prize.num = 10 + prize.id;
    }

    std::set<int> won;
    // Chance picks the prize, so spinning goes on until four different ones have come up, for 40
    // spins at most.
    for (int spin = 0; spin < 40 && won.size() < 4; ++spin) {
        Player().Diamond = 0;
        CDMgr::OnTimesCDZero(TimerName::AdFreePerk(Perk::kLuckyWheel));
        CDMgr::AddCDLength(TimerName::kRandomEvent, 60);
        UIMgr::ClearWaitingList();
        UIMgr::HideAll(false);
        UIMgr::ShowPanel<Panel_Turntable_l>();
        game->Wait(0.5);
        game->Tap("Panel_Turntable_l/ButtonStart_Btn");
        game->WaitUntil([] { return Shows("Panel_Turntable_l/Colse_Btn"); }, 6);
        const int prize = PrizeAtThePointer();
        won.insert(prize);
        // Even spins close the panel at once and odd ones leave it open; both must have paid after
        // the wait.
        if (spin % 2 == 0)
            game->Tap("Panel_Turntable_l/Colse_Btn");
        game->Wait(3);
        EXPECT_EQ(Player().Diamond, 10 + prize);
        EXPECT_FALSE(CDMgr::IsRunning(TimerName::kRandomEvent));
    }
    EXPECT_EQ(won.size(), 4u);
}

using SlotReel = TasksTest;

TEST_F(SlotReel, ComesToRestWithAnItemInTheMiddle)
{
    Open();
    SceneObject& reel = Build(R"(<SlotMachineRoot>
        <SlotMachineItem pos="0 180"/><SlotMachineItem pos="0 0"/><SlotMachineItem pos="0 -180"/>
    </SlotMachineRoot>)");
    const auto offCentre = [](const Ref<SceneObject>& item) { return std::abs(item->LocalPosition().y); };
    reel.Get<SlotMachineRoot>()->StartMove();
    game->Wait(1.23);
    EXPECT_NE(reel.Child(1).LocalPosition().y, 0);
    reel.Get<SlotMachineRoot>()->StopMove();
    game->Wait(7);
    EXPECT_LE(offCentre(std::ranges::min(reel.Children(), {}, offCentre)), 0.5f);
    // Three items 180 apart reach at most 360 from the middle, with 1 allowed for rounding.
    EXPECT_LE(offCentre(std::ranges::max(reel.Children(), {}, offCentre)), 361);
}

} // namespace
} // namespace Pelcro
