/*
 * Plays the quest panel, the guide that a quest's button starts, and the achievement list. Tests
 * write quest records straight into the player's data; several first mark the whole table as
 * claimed, so that one chosen quest is left to show. The guide tests then follow the guidance to
 * its end and check the panel, shop or hand that it leads to.
 */
#include "data/tables/TaskTables.h"
#include "engine/ui/Button.h"
#include "playtest/Guidance.h"
#include "tasks/TasksTest.h"
#include "tasks/quests/Panel_MainQuest.h"
#include "town/rules/TaskRules.h"
#include "tutorial/TutorialMgr.h"

#include <map>

namespace Pelcro {
namespace {

class Quests : public TasksTest {
protected:
    // The type must have a row in the table, because the result of the search is dereferenced as
    // it stands.
    static const TaskText_Property& FirstOf(TaskType type)
    {
        return *std::ranges::find(TaskText_Data::TaskTextDataArray, type, &TaskText_Property::taskType);
    }

    // The two flags mark a quest as complete and its reward as taken. A test that sets one record
    // afterwards has that quest alone open.
    static void ClaimAll()
    {
        for (const TaskText_Property& row : TaskText_Data::TaskTextDataArray)
            Player().taskMain.Set(row.id, TaskMain(row.id, 0, 0, true, true));
    }

    static std::string Card(int id) { return "Panel_MainQuest/Quest" + std::to_string(id); }

    void OpenPanel()
    {
        game->Tap("Panel_Menu/Quest_Btn");
        game->Wait(0.6);
    }
};

TEST_F(Quests, AClaimPaysTheRewardThatWasShownAndBringsTheNextOfItsKind)
{
    Open();
    OpenPanel();
    EXPECT_EQ(UIMgr::GetUI<Panel_MainQuest>()->TaskShowNum(), 3);
    // The reward is read before the claim, so that the payment is compared with what the card
    // offered.
    const BigInt reward = Player().taskMain.At(0).goldReward;
    EXPECT_EQ(reward, Constants().questGoldLimit);
    // The sequel is the row whose taskId names quest 0. It must have no record until quest 0 is
    // claimed.
    const int sequel = std::ranges::find(TaskText_Data::TaskTextDataArray, 0, &TaskText_Property::taskId)->id;
    EXPECT_FALSE(Player().taskMain.Contains(sequel));

    const BigInt gold = CurrentTown().Gold;
    game->Tap(Card(0) + "/GetRewardBtn");
    EXPECT_FALSE(UIMgr::UIOpened<Panel_MainQuest>());
    game->Wait(2);
    EXPECT_EQ(CurrentTown().Gold, gold + reward);
    EXPECT_TRUE(Shows(Card(sequel)));
}

TEST_F(Quests, ASecondTapDuringTheFlipPaysNothing)
{
    Open(ClaimAll);
    const int id = FirstOf(TaskType::研发科技).id;
    // Progress of 1 out of 1, complete but not yet claimed.
    Player().taskMain.Set(id, TaskMain(id, 1, 1, true, false));
    OpenPanel();

    const int points = CurrentTown().ResearchPoints;
    const Ref<Button> claim = playtest::FindObject(Card(id) + "/GetRewardBtn").Get<Button>();
    // Both clicks go straight to the button with no wait between them, so the second arrives
    // before the first claim has played out.
    claim->Click();
    claim->Click();
    game->Wait(3);
    // Without this check, a reward of 0 would let the comparison below pass with nothing paid.
    EXPECT_GT(Player().taskMain.At(id).researchReward, 0);
    EXPECT_EQ(CurrentTown().ResearchPoints, points + Player().taskMain.At(id).researchReward);
    EXPECT_TRUE(Shows("Panel_MainQuest/com_Text"));
}

TEST_F(Quests, EachGoButtonLeadsToWhereItsQuestIsDone)
{
    using enum TaskType;
    // The panel that the guide opens, and whether a hand then points at something on it.
    const std::map<TaskType, std::pair<std::string, bool>> destinations{
        {建造店铺, {"Panel_BuildConfirm_l", true}},
        {升级店铺容量, {"Panel_Shop", true}},
        {升级仓库容量, {"Panel_Shop", true}},
        {解锁新商品, {"Panel_Shop", true}},
        {商品升级, {"Panel_Shop", true}},
        {店长招聘, {"Panel_Shop", true}},
        {培养店长, {"Panel_Shop", true}},
        {提升火车等级, {"Panel_Station", true}},
        {提升火车站等级, {"Panel_Station", true}},
        {工厂升级运输车, {"Panel_Plant", true}},
        {工厂升级运输车载量, {"Panel_Plant", true}},
        {工厂生产数量升级, {"Panel_Plant", true}},
        {研发科技, {"Panel_Science_l", false}},
        {建筑装饰建筑, {"Panel_Ornamental", false}},
    };
    Open([] {
        ClaimAll();
        // The shops opened at the start need no building, so a plot is made ready for the building
        // quest to lead to.
        GetShopdata(5)->m_LandState = LandState::ReadyToBuild;
    });

    for (const auto& [type, destination] : destinations) {
        const auto& [panel, hasHand] = destination;
        const int id = FirstOf(type).id;
        SCOPED_TRACE(Card(id));
        // At 0 of 1000 the quest is unfinished, so its card offers the way there and not a reward.
        Player().taskMain.Set(id, TaskMain(id, 0, 1000, false, false));
        OpenPanel();
        game->Tap(Card(id) + "/QuestBtn");
        game->Wait(2);
        ASSERT_TRUE(playtest::FollowGuidance(*game));
        game->Wait(1);
        EXPECT_TRUE(Shows(panel));
        if (hasHand) {
            EXPECT_TRUE(Shows(panel + "/QuestHand"));
        }

        // Once the panel is closed and the hand's time is over, the guide must have let go of the
        // quest, or it would run on into the next one.
        playtest::CloseFrontPanel(*game);
        game->Wait(Constants().guideHandTime);
        EXPECT_EQ(TutorialMgr::Instance().m_QuestType, TutorialMgr::kNoQuest);

        // The quest is marked as done and swapped out, so that the next pass again has a single
        // open quest.
        Player().taskMain.At(id).isComplete = Player().taskMain.At(id).isGetAward = true;
        UIMgr::GetUI<Panel_MainQuest>()->Replace(id);
    }
}

TEST_F(Quests, AGoodsQuestPassesOverAShopThatHasEverything)
{
    Open();
    // Shop 0 has nothing left to unlock, so the guide must go on to shop 1.
    for (auto& [slot, goods] : GetShopdata(0)->m_Goods)
        goods.m_Status = GoodsStatus::Max;
    TutorialMgr::Instance().StartQuest(FirstOf(TaskType::解锁新商品).id);
    game->Wait(2);
    ASSERT_TRUE(playtest::FollowGuidance(*game));
    EXPECT_EQ(Hub().m_CurrentShopDataId, 1);
}

TEST_F(Quests, GoalsThatOnlyTakeTimeLeaveThePlayerFree)
{
    Open([] {
        ClaimAll();
        // Open sets level 14 before it runs this function, so 15 is what remains.
        Player().Level = 15;
    });
    for (const TaskType type : {TaskType::建造奇迹建筑, TaskType::解锁下一张地图, TaskType::提升等级}) {
        const int id = FirstOf(type).id;
        Player().taskMain.Set(id, TaskMain(id, 0, 1000, false, false));
        OpenPanel();
        game->Tap(Card(id) + "/QuestBtn");
        game->Wait(1);
        // False means that there was no guidance to follow. The hand checked after the loop
        // belongs to its last quest, the one for gaining a level.
        EXPECT_FALSE(playtest::FollowGuidance(*game));
    }
    EXPECT_TRUE(Shows("Panel_Status/QuestHand"));
}

using Achievements = TasksTest;

TEST_F(Achievements, StagesThatAreMetAreClaimedOneAfterAnotherToTheLast)
{
    // Two stages that pay 7 and then 11 diamonds, so the balance reads 7 after the first claim and
    // 18 after the second.
    Open([] { Achievement_Data::AchievementDataArray[0].stage = "2_0_7#4_0_11"; });
    game->Tap("Panel_Menu/Achievement_Btn");
    game->Tap("Panel_GameCareer/Ach_Btn");
    for (const int diamonds : {7, 18}) {
        game->Tap("Achievement0/Award_Btn");
        game->Wait(2);
        EXPECT_EQ(Player().Diamond, diamonds);
    }

    game->Wait(6);
    const SceneObject& card = playtest::FindObject("Achievement0");
    EXPECT_TRUE(Shows("Achievement0/Max_Img"));
    EXPECT_FALSE(Shows("Achievement0/Award_Btn"));
    // A finished achievement moves to the end of the list.
    EXPECT_EQ(card.SiblingIndex(), card.Parent()->ChildCount() - 1);
    EXPECT_FALSE(APPStaticFunction::HasClaimableAchievement());
}

} // namespace
} // namespace Pelcro
