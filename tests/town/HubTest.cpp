/*
 * Tests the hub of a town, which keeps its gold, diamonds, experience, clock, quests and offers,
 * and then what surrounds it: changing town, the camera's focus and picking buildings by touch.
 * Each test boots a town, often with a save prepared beforehand, calls the hub or sets its fields,
 * and steps the game where the effect comes with time. Amounts are chosen at the edge of a rule,
 * one too many or the largest that a type holds, so that refusals and limits show.
 */
#include "data/save/SaveMgr.h"
#include "data/tables/OfferTables.h"
#include "data/tables/TaskTables.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Station.h"
#include "playtest/Objects.h"
#include "shops/station/Station.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"
#include "town/camera/TargetFocus.h"
#include "town/rules/TaskRules.h"

namespace Pelcro {
namespace {

using TheHub = TownTest;

// A negative gain is a payment and is refused like one. With false as its second argument UseGold
// only asks, and 10.9 passes with 10 in the purse because the fraction is dropped.
TEST_F(TheHub, ARefusedPaymentChangesNothing)
{
    Boot();
    MapData& town = CurrentTown();
    town.Gold = 10;
    Player().Diamond = 3;

    EXPECT_FALSE(Hub().SpendGold(11));
    EXPECT_FALSE(Hub().GainGold(-11));
    EXPECT_FALSE(Hub().GainDiamond(-4));
    EXPECT_TRUE(Hub().UseGold(10.9f, false));
    EXPECT_TRUE(Hub().UseDiamond(3, false));
    EXPECT_EQ(town.Gold, 10);
    EXPECT_EQ(town.TotalAssets, 0);
    EXPECT_EQ(Player().Diamond, 3);

    // The payments of 4, 4 and 2 empty the purse, but TotalAssets grows by the first two alone, to
    // 8.
    EXPECT_TRUE(Hub().SpendGold(4) && Hub().GainGold(-4) && Hub().UseGold(2, true));
    EXPECT_EQ(town.Gold, 0);
    EXPECT_EQ(town.TotalAssets, 8);
}

TEST_F(TheHub, DiamondsAndResearchPointsStopAtTheirLimits)
{
    Boot();
    constexpr int64_t kMostDiamonds = std::numeric_limits<int64_t>::max();
    Player().Diamond = kMostDiamonds;
    // The sum would overflow, so the balance stays at its limit and the call still succeeds. A
    // negative use, next, is a gain and stops there too.
    EXPECT_TRUE(Hub().GainDiamond(std::numeric_limits<int>::max()));
    EXPECT_TRUE(Hub().UseDiamond(-1, true));
    EXPECT_EQ(Player().Diamond, kMostDiamonds);
    Player().Diamond = 0;
    // The lowest int has no positive counterpart, so code that negated it to get the price would
    // overflow. It has to be refused like any payment that is too high.
    EXPECT_FALSE(Hub().GainDiamond(std::numeric_limits<int>::min()));

    CurrentTown().ResearchPoints = std::numeric_limits<int>::max();
    Hub().PlayerLevelUp();
    EXPECT_EQ(CurrentTown().ResearchPoints, std::numeric_limits<int>::max());
}

TEST_F(TheHub, ExperiencePaysForSeveralLevelsButNotBeyondTheTownsLast)
{
    Boot();
    const auto level = [](int id) { return *Level_Data::GetLevel_DataByID(id); };
    const int points = CurrentTown().ResearchPoints;
    // Enough to pay for levels 1 and 2 with 1 to spare: the player arrives at level 3 and keeps
    // that 1. Research points come from the rows of the levels reached, 2 and 3, not of those left
    // behind.
    Hub().GainExp(static_cast<float>(level(1).exp + level(2).exp + 1));
    EXPECT_EQ(Player().Level, 3);
    EXPECT_EQ(Player().Smile, 1);
    EXPECT_EQ(CurrentTown().ResearchPoints, points + level(2).researchPoint + level(3).researchPoint);

    GameMgr::m_ExpPause = false;
    // Costs more than the 1 that is left, so experience stops at zero and no level is taken back.
    Hub().CostExp(-5);
    EXPECT_EQ(Player().Smile, 0);
    Hub().GainExp(1e7f);
    EXPECT_EQ(Player().Level, CurrentMapRow().maxLevel);
}

TEST_F(TheHub, MinutesStayInStepWithTheSavedTimeAndADayIsSettled)
{
    // Five seconds short of a full minute, so the minute closes at 120, within the six seconds
    // allowed below. A minute counted from the boot would end too late.
    Boot([] { CurrentTown().GameTime = 115; });
    MapData& town = CurrentTown();
    Hub().DailyIncome(0, Decimal::Parse("12.9"));
    game->WaitUntil([&] { return !town.EarnPerMinutes.empty(); }, 6);
    EXPECT_EQ(town.GameTime, 120);
    EXPECT_EQ(Hub().GetEarnPerMinute(), 12);

    // A day's count that is already full is settled in the next frame: the total moves into the
    // town's record and the hub starts again from zero.
    Hub().m_DayTimeCount = Constants().dayTime;
    game->Step();
    EXPECT_EQ(town.Date, 2);
    EXPECT_EQ(town.RecentSettlementData.m_Total.m_Income, 12);
    EXPECT_EQ(Hub().m_SettlementData.m_Total.m_Income, 0);
}

TEST_F(TheHub, MidnightClearsTheDailyTasksOnce)
{
    Boot();
    game->Wait(1);
    Hub().SetTaskDayNumId(DailyCounter::kSignedIn, 1);
    // A full day away crosses midnight at whatever hour the test runs. The second wait then shows
    // that the clearing is not repeated within the same day.
    game->Away(24 * 3600);
    game->Wait(6);
    EXPECT_EQ(Hub().GetTaskDayNumId(DailyCounter::kSignedIn), 0);
    Hub().SetTaskDayNumId(DailyCounter::kSignedIn, 1);
    game->Wait(6);
    EXPECT_EQ(Hub().GetTaskDayNumId(DailyCounter::kSignedIn), 1);
}

TEST_F(TheHub, QuestsCountOverEveryTownAndRaiseTheNoticeUntilClaimed)
{
    Boot([] {
        OpenShops(0, 3);
        OpenShops(1, 1);
    });
    const auto& quests = TaskText_Data::TaskTextDataArray;
    const int id = std::ranges::find(quests, TaskType::建造店铺, &TaskText_Property::taskType)->id;
    EXPECT_EQ(APPStaticFunction::TaskSt(id), 3);

    // The quest asks for 4 and the count stands at 3, so one more shop in the other town completes
    // it.
    TaskMain& quest = Player().taskMain.Add(id, id, 0, 4, false, false);
    Hub().TaskMainData();
    EXPECT_FALSE(Hub().MainQuestNotice);
    OpenShops(1, 2);
    Hub().TaskMainData();
    EXPECT_TRUE(Hub().MainQuestNotice);
    quest.isGetAward = true;
    Hub().TaskMainData();
    EXPECT_FALSE(Hub().MainQuestNotice);
}

TEST_F(TheHub, AnAchievementIsMeasuredAgainstItsCurrentStage)
{
    Boot([] { OpenShops(0, 3); });
    CurrentTown().Shops.At(0).m_Capacity = 2;
    CurrentTown().Shops.At(1).m_Capacity = 4;
    CurrentTown().Shops.At(7).m_Capacity = 4; // Not built.
    Achievement_Property& row = Achievement_Data::AchievementDataArray.front();
    row.iDtype = AchieType::容量等级;
    // Each stage is a level and the number of shops that must have it. Capacity counts from zero,
    // so 2 is level 3 and 4 is level 5: both shops meet the first stage, giving 2/2, and only one
    // meets the second, giving 1/6.
    row.stage = "3_2#5_6";
    Player().achievementDicLv.clear();

    const auto measure = [&] {
        std::string target;
        const int progress = APPStaticFunction::Achievement(row.id, target);
        return std::to_string(progress) + "/" + target;
    };
    // The records were cleared, so the first call only creates one and has no target to report
    // yet.
    EXPECT_EQ(measure(), "0/");
    EXPECT_EQ(measure(), "2/2");
    AchievementInfo& record = *APPStaticFunction::GetAchievementInfoID(row.id);
    EXPECT_TRUE(record.isComplete);

    record.isComplete = false;
    record.curLv = 5;
    EXPECT_EQ(measure(), "1/6");
    EXPECT_FALSE(record.isComplete);
}

TEST_F(TheHub, ShopsThatSellOutBringTheRestockOfferOnce)
{
    Boot([] { OpenShops(0, 4); });
    const Produce_Property& offer = *Produce_Data::GetProduce_DataByID(0);
    // Empties the first shops and refills the others, so each call sets the whole state anew. The
    // wait gives the game time to notice.
    const auto sellOut = [this](int shops) {
        for (int id = 0; id < 4; ++id)
            CurrentTown().Shops.At(id).m_Inventory = id < shops ? 0 : 100;
        game->Wait(0.2);
    };
    const SceneObject& button = playtest::FindObject("Panel_Menu/ESProduct_Btn");
    sellOut(offer.count - 1);
    EXPECT_FALSE(button.IsActiveInHierarchy());
    sellOut(offer.count);
    EXPECT_TRUE(button.IsActiveInHierarchy());
    sellOut(offer.count + 1);
    // The offer is already running when one more shop sells out, and its time must not be extended
    // by that.
    EXPECT_LE(CDMgr::GetCDNum(TimerName::kRestockOffer), offer.time);
}

using TownChange = TownTest;

TEST_F(TownChange, CarriesResearchPointsBeforeAnythingCanSaveAndGivesTheWaitingLevel)
{
    Boot([] {
        Player().Level = CurrentMapRow().maxLevel;
        CurrentTown().ResearchPoints = 1234;
    });
    const int level = Player().Level;
    GameMgr::ChangeMap(1);
    // Checked before any frame has passed, as a save made in between would otherwise lose the
    // points. The level held back by the first town's limit comes once the new town runs.
    EXPECT_EQ(CurrentTown().ResearchPoints, 1234);

    game->Wait(1);
    EXPECT_EQ(Player().Level, level + 1);
    EXPECT_EQ(CurrentTown().Status, TownStatus::Unlocked);
    EXPECT_EQ(Camera::Main()->Get<TouchCamera>()->Boundary().max, Vec2(7, 12.5f));
}

TEST_F(TownChange, TwoInOneFrameLoadOnlyTheSecondAndAnAbsenceBetweenStaysOpen)
{
    Boot();
    GameMgr::ChangeMap(1);
    GameMgr::ChangeMap(2);
    // Both changes are still pending here, so there is no town yet to credit the hour's absence
    // to. The time of leaving has to stay as it is until there is one.
    const DateTime left = Player().PlayerOfflineTime = GameTimeStamp().AddHours(-1);
    SaveMgr::OnHandleOffLineTime();
    EXPECT_EQ(Player().PlayerOfflineTime, left);

    game->Wait(1);
    EXPECT_EQ(World::Root().GetAllInChildren<DataMgr>().size(), 1u);
    EXPECT_EQ(Hub().Object().Name(), "mapitem_2");
}

using CameraFocus = TownTest;

TEST_F(CameraFocus, AFreeOneEndsAtTheBoundaryAndALockedOneHoldsAgainstDrags)
{
    Boot();
    SceneObject& beyond = World::Create("Beyond");
    beyond.SetPosition({0, 100});
    SceneObject& camera = Camera::Main()->Object();
    TargetFocus& focus = TargetFocus::Instance();

    int arrivals = 0;
    // The target lies far outside the town, so the camera can only get as far as the boundary.
    // That must count as arriving, once, or a free focus would never let go.
    focus.Focus(beyond, false, [&] { ++arrivals; });
    game->Wait(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(focus.HasTarget());

    focus.Focus(beyond, true);
    game->Drag({360, 400}, {360, 900});
    EXPECT_NEAR(camera.Position().y, 10 - Camera::kRestHalfHeight, 0.1);
    focus.ClearFocus();
    game->Drag({360, 400}, {360, 900});
    EXPECT_LT(camera.Position().y, 0);
}

using Picking = TownTest;

TEST_F(Picking, TakesATapOnAnUnlockedBuildingButNoDrag)
{
    Boot();
    const auto opens = [this](float slip) {
        // Done for each try, since a drag may have moved the camera and with it the point to tap.
        playtest::PanTo(Hub().m_Station->Object());
        const Vec2 point = playtest::FindTapPoint(Hub().m_Station->Object()).value();
        game->Drag(point, point + Vec2(slip, 0));
        return UIMgr::UIOpened<Panel_Station>();
    };
    // The finger may slip a little and still tap: 19 is accepted and 21 is a drag. While
    // m_Tutorial is set, even a tap without any slip opens nothing.
    EXPECT_FALSE(opens(21));
    Hub().m_Station->m_Tutorial = true;
    EXPECT_FALSE(opens(0));
    Hub().m_Station->m_Tutorial = false;
    EXPECT_TRUE(opens(19));
}

} // namespace
} // namespace Pelcro
