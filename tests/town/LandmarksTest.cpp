/*
 * Tests the sights of a town and the ways out of it: the statue that gathers diamonds, the sign at
 * the road's end, the flash along a road, the list of towns and a drifting cloud. The town tests
 * set levels, gold, shops or timers directly and then read a state or whether an object is shown.
 * Reaching the next town takes both the player's level and the gold, and the sign, the list and
 * the notice each show a part of that rule. The cloud needs no town and steps the world by itself.
 */
#include "engine/core/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/MapPanelItem.h"
#include "panels/town/Panel_Map_l.h"
#include "panels/town/Panel_NewMapNotice.h"
#include "playtest/Labels.h"
#include "playtest/Objects.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"
#include "town/rules/BossRules.h"
#include "town/world/Road.h"
#include "town/world/RoadSign.h"
#include "town/world/Scenery.h"

namespace Pelcro {
namespace {

using playtest::FindObject;

using StatueTest = TownTest;
using RoadSignTest = TownTest;
using RoadTest = TownTest;
using MapListTest = TownTest;

int LevelFor(int town)
{
    return Map_Data::GetMap_DataByID(town)->levelLimit;
}

TEST_F(StatueTest, IsBuiltOnceAndThenGathersDiamondsUpToItsLimit)
{
    Boot();
    MapData& town = CurrentTown();
    game->Wait(3);
    EXPECT_GT(town.timeDiamond, 0);
    EXPECT_EQ(town.statueDiamondAdd, 0);

    // Ends the building at once instead of waiting for it. From then on timeDiamond is zero, which
    // is how a finished statue is told from one still being built.
    CDMgr::OnTimesCDZero(TimerName::StatueBuild(0));
    game->Wait(1.5);
    EXPECT_EQ(town.timeDiamond, 0);
    EXPECT_EQ(town.statueDiamondAdd, 1);

    town.statueDiamondAdd = Constants().statueDiamond - 1;
    // One short of the limit, the first batch fills the statue and the second must add nothing.
    // Setting the cooldown to 1 makes each batch fall due within its wait.
    for (int batch = 0; batch < 2; ++batch) {
        town.DiamondCoolDown = 1;
        game->Wait(1.5);
    }
    EXPECT_EQ(town.statueDiamondAdd, Constants().statueDiamond);
    EXPECT_FALSE(FindObject("Root_DiamondCD").IsActive());
}

TEST_F(StatueTest, CountsAsBuiltWhenItWasFinishedInThePlayersAbsence)
{
    // A timer with nothing left, as the save holds it when the building ended while the game was
    // closed.
    Boot([] { CDMgr::AddTimesCD(TimerName::StatueBuild(0), 0, true); });
    EXPECT_EQ(CurrentTown().timeDiamond, 0);
    EXPECT_FALSE(FindObject("Root_BuildCD").IsActive());
}

TEST_F(RoadSignTest, LocksAfterTheLastPlotAndOpensWithTheLevel)
{
    Boot();
    RoadSign& sign = *Hub().m_RoadSign;
    EXPECT_EQ(sign.m_ActiveState, RoadSignState::Plain);
    // The sign follows the shops and the level at once, with no frame in between. Selling every
    // plot locks it, and the level for the next town opens it.
    OpenShops(0, CurrentTown().Shops.Count());
    EXPECT_EQ(sign.m_ActiveState, RoadSignState::Locked);
    EXPECT_TRUE(FindObject("m_RoadSign/LockRoot").IsActive());
    EXPECT_FALSE(sign.UpgradeTips().IsActive());

    Player().Level = LevelFor(1);
    EXPECT_EQ(sign.m_ActiveState, RoadSignState::Open);
    EXPECT_FALSE(FindObject("m_RoadSign/LockRoot").IsActive());
    EXPECT_TRUE(sign.UpgradeTips().IsActive());
    // The tip invites the player to unlock the next town, so it goes once that is done, although
    // the sign stays open.
    GetMapdataById(1)->Status = TownStatus::Unlocked;
    EXPECT_FALSE(sign.UpgradeTips().IsActive());
}

TEST_F(RoadSignTest, TheLastTownHasNothingToUnlock)
{
    Boot();
    GoTo(kTownCount - 1);
    // Gold and shops are both sufficient, so nothing but the absence of a further town can keep
    // the tip hidden.
    CurrentTown().Gold = CurrentMapRow().LockedGold;
    OpenShops(kTownCount - 1, CurrentTown().Shops.Count());
    game->Step();
    EXPECT_EQ(Hub().m_RoadSign->m_ActiveState, RoadSignState::Open);
    EXPECT_FALSE(FindObject("m_RoadSign/m_UpgradeTipsRoot_Obj").IsActive());
    EXPECT_EQ(playtest::LabelText("m_RoadSign/Title_Text"), "End of the Line");
}

TEST_F(RoadTest, AFlashRunsDownAChainedRoadBranchByBranch)
{
    Boot();
    std::string stretches;
    for (const char* name : {"A", "B", "C", "D"})
        stretches += Format(R"(<RoadEffect name="{0}" m_Speed="1"><Animator/></RoadEffect>)", name);
    SceneObject& road = Instantiate(
        Template(R"(<Road m_Type="1"><Object name="RoadEffectList">)" + stretches + "</Object></Road>", "road"));
    road.Get<Road>()->Init();
    road.Get<Road>()->PlayRoadEffects();

    // The flash starts with A, goes on to B and C together where the road branches, and ends with
    // D. Stretches passed earlier stay lit. The first look comes before any waiting, as A must
    // light at once.
    for (const char* expected : {"A", "ABC", "ABCD"}) {
        std::string lit;
        // The animator sits on a child of its stretch, so the letter is the name of the parent.
        for (const Ref<Animator>& piece : road.GetAllInChildren<Animator>())
            if (piece->GetBool("Play"))
                lit += piece->Object().Parent()->Name();
        EXPECT_EQ(lit, expected);
        game->Wait(1.2);
    }
}

TEST_F(MapListTest, SellsATownOnlyForTheLevelAndTheGold)
{
    Boot();
    const auto entry = [](int town) { return FindObject("MapItemRoot_Trans").Child(town).Get<MapPanelItem>(); };
    const auto buy = [&](int town) { entry(town)->Object().Find("m_UnlockMapButton")->Get<Button>()->Click(); };
    CurrentTown().Gold = CurrentMapRow().LockedGold;
    UIMgr::ShowPanel<Panel_Map_l>();
    // The gold suffices but the level does not, so nothing is sold.
    buy(1);
    EXPECT_EQ(GetMapdataById(1)->Status, TownStatus::Locked);

    Player().Level = LevelFor(2);
    EXPECT_EQ(entry(2)->m_Status, MapEntryState::ForSale);
    EXPECT_EQ(entry(3)->m_Status, MapEntryState::Locked);
    // The gold pays for one town only. Town 2 is for sale by level, yet the second purchase finds
    // the purse empty and is refused.
    buy(1);
    buy(2);
    EXPECT_EQ(CurrentTown().Gold, 0);
    EXPECT_EQ(GetMapdataById(1)->Status, TownStatus::Unlocked);
    EXPECT_EQ(GetMapdataById(2)->Status, TownStatus::Locked);
}

TEST_F(MapListTest, ANoticeForATownAlreadyUnlockedChargesNothing)
{
    Boot([] { Player().Level = LevelFor(1); });
    // Unlocked by another way while the notice is still to come. Confirming it must then only
    // close it, or the player would pay for the same town twice.
    GetMapdataById(1)->Status = TownStatus::Unlocked;
    CurrentTown().Gold = CurrentMapRow().LockedGold;
    UIMgr::ShowPanel<Panel_NewMapNotice>({.newMapId = 1});
    FindObject("Panel_NewMapNotice/Confirm_Btn").Get<Button>()->Click();
    EXPECT_FALSE(UIMgr::UIOpened<Panel_NewMapNotice>());
    EXPECT_EQ(CurrentTown().Gold, CurrentMapRow().LockedGold);
}

TEST_F(MapListTest, LeavingTownSendsTheBossAway)
{
    Boot([] { OpenShops(0, 3); });
    GetMapdataById(1)->Status = TownStatus::Unlocked;
    CurrentTown().Boss.GetOrAdd(Boss::kKey);
    APPStaticFunction::CreateBoss(0, 1000000, Hub().m_RoadSign->m_EnterPos->WorldPosition());
    // A reference of its own, as the shared one is expected to be cleared. It turns false once the
    // object is gone, which shows that the boss was really destroyed and not just forgotten.
    const Ref<SceneObject> boss = APPStaticFunction::boss_Obj;
    APPStaticFunction::isBoss = true;
    game->Wait(2);

    UIMgr::ShowPanel<Panel_Map_l>();
    FindObject("MapItemRoot_Trans").Child(1).Get<MapPanelItem>()->ChangeMap();
    game->Wait(10);
    EXPECT_FALSE(boss);
    EXPECT_FALSE(APPStaticFunction::boss_Obj);
}

TEST(Scenery, ACloudRoamsButKeepsToItsBounds)
{
    SceneObject& cloud = Instantiate(Template(R"(<CloudMove pos="5 2" leftMax="0.2" rightMax="0.4"/>)", "cloud"));
    float least = 5, most = 5;
    // The bounds are distances from the starting place, so from 5 the cloud may go to 4.8 and 5.4.
    // The frames suffice to reach both ends, and the exact match shows that it gets there without
    // passing them.
    for (int frame = 0; frame < 900; ++frame) {
        World::Step();
        least = std::min(least, cloud.Position().x);
        most = std::max(most, cloud.Position().x);
    }
    EXPECT_FLOAT_EQ(least, 4.8f);
    EXPECT_FLOAT_EQ(most, 5.4f);
    EXPECT_EQ(cloud.Position().y, 2);
}

} // namespace
} // namespace Pelcro
