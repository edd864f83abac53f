/*
 * Plays through the life of a town's ornamental stalls: buying one from the panel, filling its
 * gold storage visit by visit, tapping it to collect, and showing research bonuses in its row. The
 * tests boot a town, sometimes with a prepared record, then act through taps or direct visits and
 * compare the stall object with the saved record behind it. A stall can be collected exactly when
 * its collider is enabled, which is what the tests read.
 */
#include "engine/input/Collider.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Ornamental.h"
#include "playtest/Objects.h"
#include "shops/customers/AIMgr.h"
#include "support/TownTest.h"
#include "town/world/Ornamental.h"
#include "town/world/OrnamentalStall.h"

namespace Pelcro {
namespace {

using enum OrnamentalType;

class OrnamentTest : public TownTest {
protected:
    // Looks the stall up afresh at each call, so it can be used again after a change of town.
    // There must be at least one stall of the kind, since front() on an empty list is undefined.
    static OrnamentalStall& First(OrnamentalType kind)
    {
        return *Hub().m_Ornamental->GetOrnamentalStallsByType(kind).front();
    }
    static bool IsCollectable(OrnamentalType kind) { return First(kind).Get<Collider>()->IsEnabled(); }
};

TEST_F(OrnamentTest, ABoughtStallAppearsEvenIfTheCameraIsCalledAway)
{
    Boot();
    // One short of the price, so the first tap must buy nothing; the single coin added later makes
    // the price exact and leaves zero.
    CurrentTown().Gold = OrnamentRow(0, Balloon).costValue[0] - 1;
    UIMgr::ShowPanel<Panel_Ornamental>();
    game->Wait(0.5);
    game->Tap("Panel_Ornamental/Balloon/Btn_Add");
    EXPECT_EQ(CurrentTown().Ornamental.m_Balloon, 0);

    CurrentTown().Gold += 1;
    game->Step();
    game->Tap("Panel_Ornamental/Balloon/Btn_Add");
    EXPECT_EQ(CurrentTown().Gold, 0);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Ornamental>());
    EXPECT_FALSE(First(Balloon).m_Actived);

    // Ends the camera's movement before it arrives. The stall must still become active in time, so
    // its appearance cannot hang on that movement finishing.
    KillTweens(Camera::Main());
    game->Wait(1.1);
    EXPECT_TRUE(First(Balloon).m_Actived);
    EXPECT_FALSE(GameMgr::GetCurrentAIMgr()->m_OrnamentalStallDict.empty());
}

TEST_F(OrnamentTest, AStallIsCollectedAfterEnoughVisitsAndKeepsItsOwnRecord)
{
    Boot([] { CurrentTown().Ornamental.m_Balloon = CurrentTown().Ornamental.m_Icecream = 1; });
    // Counting starts at 1, so this makes one visit fewer than needed: a visitCount of 5 gives
    // four visits.
    for (int visit = 1; visit < OrnamentRow(0, Icecream).visitCount; ++visit)
        First(Icecream).GoldStorageAdd();
    // Leaving and returning must neither complete the count nor lose it; the one visit that
    // follows is enough.
    GoTo(1);
    GoTo(0);
    EXPECT_FALSE(IsCollectable(Icecream));

    First(Icecream).GoldStorageAdd();
    EXPECT_TRUE(IsCollectable(Icecream));
    EXPECT_FALSE(IsCollectable(Balloon));
}

TEST_F(OrnamentTest, AStallThatFillsEarlyCanBeCollectedWithItsBonus)
{
    Boot([] {
        CurrentTown().Ornamental.m_Balloon = 2;
        CurrentTown().Ornamental.Storage(Balloon, 0).m_GoldStorage = OrnamentRow(0, Balloon).maxGoldStorage - 100;
        // Income this high makes a visit worth far more than the 100 of room left, so the storage
        // limit decides what is added: 100 first, then 0.
        CurrentTown().EarnPerMinutes = {BigInt::Pow(10, 12)};
    });
    EXPECT_FALSE(IsCollectable(Balloon));
    EXPECT_EQ(First(Balloon).GoldStorageAdd(), 100);
    EXPECT_EQ(First(Balloon).GoldStorageAdd(), 0);

    CurrentTown().Gold = 0;
    game->Tap(First(Balloon));
    const Ornamentals& row = OrnamentRow(0, Balloon);
    // Each of the two balloons owned adds the row's value as a bonus. With a full storage of 1000
    // and a value of 0.1, the tap would pay 1200.
    EXPECT_NEAR(CurrentTown().Gold.ToDouble(), row.maxGoldStorage.ToDouble() * (1 + 2 * row.value), 1);
    EXPECT_EQ(CurrentTown().Ornamental.Storage(Balloon, 0).m_GoldStorage, 0);
    EXPECT_FALSE(IsCollectable(Balloon));
}

TEST_F(OrnamentTest, ARowFollowsResearchOnlyWhileItIsShown)
{
    Boot();
    UIMgr::ShowPanel<Panel_Ornamental>();
    const Ref<Text> detail = playtest::FindObject("Panel_Ornamental/Balloon/Text_Detail").Get<Text>();
    const std::string plain = detail->GetText();
    UIMgr::HideUI<Panel_Ornamental>();

    // Completes just the research that raises the ornament bonus, so a changed text can come from
    // nothing else.
    for (const Science_Property& item : Science_Data::ScienceDataArray)
        Player().Sciences.GetOrAdd(item.id, item.id).m_IsCom = item.addType == ResearchKind::OrnamentBonus;
    SciensTotalAttInfo();
    // The hidden row keeps its old text when the totals are recomputed; showing the panel again
    // brings it up to date.
    EXPECT_EQ(detail->GetText(), plain);
    UIMgr::ShowPanel<Panel_Ornamental>();
    EXPECT_NE(detail->GetText(), plain);
}

} // namespace
} // namespace Pelcro
