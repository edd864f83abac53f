/*
 * Plays the company's activities through their panels, from the offer through staffing and running
 * to the claimed reward, and also the guided lesson about them. A test calls Arrive() first, acts
 * mostly by taps, and checks the activity data, the player's money and the visible rows. Long
 * waits are avoided by setting a cooldown or firing the day timer by hand. Activities are
 * addressed by their key in the current town's list, which can change at midnight.
 */
#include "data/Staffing.h"
#include "data/save/SaveMgr.h"
#include "engine/platform/Folders.h"
#include "playtest/Guidance.h"
#include "staff/managers/Hiring.h"
#include "support/TempFolder.h"
#include "tasks/TasksTest.h"
#include "tasks/activities/ActivityItem.h"
#include "tasks/activities/ActivityShop.h"
#include "tasks/activities/Panel_Activity.h"
#include "tasks/activities/Panel_ActivityDetail.h"
#include "town/CDMgr.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {
namespace {

using namespace TutorialSteps;
using enum ActivityStatus;
using playtest::LabelText;

// The third town, which has the first company, and two managers: 0 with no stars and 1 with two.
class Activities : public TasksTest {
protected:
    static constexpr int kTown = 2;

    void Arrive()
    {
        Open([] {
            OpenShops(kTown, 1);
            Player().MapIndex = kTown;
            // CurrentMapRow() depends on the town set just above, so the order matters.
            Player().Level = CurrentMapRow().levelLimit + 1;
            CurrentTown().Gold = BigInt::Pow(10, 24);
        });
        for (const int id : {0, 1}) {
            EnlistManager(id);
            // Manager 0 gets 0 and manager 1 gets 2, the stars that the reward tests count on.
            GetManagerData(id)->m_IsStudyNum = 2 * id;
        }
    }

    static ActivityData& At(int key) { return *CurrentTown().Activitys.At(key); }
    static std::string Row(int key, std::string_view part)
    {
        return Format("Panel_Activity/Activity{0}/{1}", key, part);
    }
    static int Rows()
    {
        // Counts the items that exist, not the entries in the data: a long list has fewer rows
        // than activities until it is scrolled.
        return std::ssize(playtest::FindObject("Panel_Activity/rect").GetAllInChildren<ActivityItem>());
    }

    void Tap(std::string_view path)
    {
        // The wait gives a panel time to open or close before the next tap looks for something in
        // it.
        game->Tap(path);
        game->Wait(0.5);
    }

    // The place is the manager's in the drawer.
    void Staff(int key, int place)
    {
        Tap(Row(key, "Accept_Btn"));
        // A tap on the empty slot brings up the drawer; on a filled slot it takes the manager out
        // again.
        Tap("Panel_ActivityDetail/m_DisplayObj");
        Tap(Format("Panel_ActivityDetail/m_SelectObj[{0}]", place));
    }

    void Start(int key, int place)
    {
        Staff(key, place);
        Tap("Panel_ActivityDetail/Confirm_Btn");
    }

    void PassMidnight()
    {
        // Fires the day timer's expiry directly. The clock itself moves on by only the half second
        // below, so running work does not finish on the way.
        CDMgr::OnTimesCDZero(TimerName::kActivityDay);
        game->Wait(0.5);
    }

    static void ResumeTutorialAt(int step)
    {
        // Steps before the given one count as done and the rest as open, whatever an earlier part
        // of the test left behind.
        for (int any = 0; any < kEnd; ++any)
            TutorialMgr::IsDone(any) = any < step;
        Player().TutorialStepValue = step;
        Player().Tutorial = true;
        // Comes last, so that the tutorial starts from the state just set.
        TutorialMgr::Instance().Init();
    }
};

TEST_F(Activities, WorkUnderWayOutlastsMidnightAndPaysOnce)
{
    Arrive();
    Tap("ActivityShop");
    const int offered = Rows();
    Start(1, 1);
    ASSERT_EQ(At(1).m_Status, Running);
    const int base = At(1).GetReward().ToInt();

    // Chosen but not confirmed: midnight has to close this panel and leave manager 0 idle.
    Staff(0, 0);
    PassMidnight();
    EXPECT_FALSE(UIMgr::UIOpened<Panel_ActivityDetail>());
    // The running activity is kept on top of a full set of new offers. It moves from key 1 to key
    // 0, and its manager's m_CurrentActivity has to move with it.
    EXPECT_EQ(Rows(), offered + 1);
    EXPECT_TRUE(Shows(Row(0, "Cooldown_Obj")));
    EXPECT_TRUE(Shows(Row(1, "Accept_Btn")));
    EXPECT_EQ(GetManagerData(1)->m_CurrentActivity, 0);
    EXPECT_EQ(CountIdleManagers(), 1);

    At(0).m_Cooldown = 0;
    game->Wait(0.1);
    // Finished but unclaimed work has to outlast a second midnight as well.
    PassMidnight();
    Tap(Row(0, "Reward_Btn"));
    game->Wait(3);
    // Two stars add a tenth: a base of 500 would pay 550.
    EXPECT_EQ(Player().Diamond, base * 11 / 10);
    EXPECT_EQ(CountIdleManagers(), 2);

    PassMidnight();
    // Once claimed, the activity is dropped at the next midnight, and only the day's offers
    // remain.
    EXPECT_EQ(CurrentTown().Activitys.Count(), offered);
    EXPECT_EQ(Player().CompanyTaskFinishedCount, 1);
}

TEST_F(Activities, OneStampedAheadOfAClockThatWentBackRunsItsLengthFromNow)
{
    Arrive();
    Tap("ActivityShop");
    Start(1, 1);
    // Measured from this stamp, the work would last a year longer. Instead its two seconds count
    // from now: it still runs after one second and is done after three.
    At(1).m_StartTime = GameTimeStamp().AddDays(365);
    At(1).m_Cooldown = 2;
    game->Wait(1);
    EXPECT_EQ(At(1).m_Status, Running);
    game->Wait(2);
    EXPECT_EQ(At(1).m_Status, Done);
}

TEST_F(Activities, GoldBeyond32BitsIsChargedAndPaid)
{
    Arrive();
    Tap("ActivityShop");
    At(0).m_awardNum = std::string("100000000000000000000");
    At(0).m_UseGold = 1e19f;

    // A tenth of the price of 10^19, so confirming must not start the work.
    CurrentTown().Gold = BigInt::Pow(10, 18);
    Start(0, 1);
    // Qualified, because the fixture's own Open() hides the enumerator.
    EXPECT_EQ(At(0).m_Status, ActivityStatus::Open);
    Tap("Panel_ActivityDetail/Close_Btn");

    CurrentTown().Gold = BigInt::Pow(10, 19) * 3;
    Start(0, 1);
    // 3 * 10^19 less the price of 10^19 leaves 2 * 10^19. The tolerance allows for float rounding.
    EXPECT_NEAR(CurrentTown().Gold.ToFloat(), 2e19f, 1e16f);
    At(0).m_Cooldown = 0;
    game->Wait(0.1);
    Tap(Row(0, "Reward_Btn"));
    game->Wait(3);
    // The award of 10^20 grows by a tenth to 11 * 10^19 with the two stars, and joins the 2 *
    // 10^19 left over.
    EXPECT_NEAR(CurrentTown().Gold.ToFloat(), 13e19f, 1e16f);
}

TEST_F(Activities, TheRewardShownFollowsTheStarsInTheSlots)
{
    Arrive();
    Tap("ActivityShop");
    At(1).m_awardNum = std::string("500");
    Staff(1, 1);
    EXPECT_EQ(LabelText("Panel_ActivityDetail/RewardValue_Text"), "550");
    // Empties the slot, so the reward falls back to its base and there is nobody to confirm.
    Tap("Panel_ActivityDetail/m_DisplayObj");
    EXPECT_EQ(LabelText("Panel_ActivityDetail/RewardValue_Text"), "500");
    EXPECT_FALSE(Shows("Panel_ActivityDetail/Confirm_Btn"));
}

TEST_F(Activities, ALongListGrowsAsItIsScrolled)
{
    Arrive();
    for (int key = 0; key < 10; ++key)
        CurrentTown().Activitys.Add(key, std::make_shared<ActivityData>(0));
    // Marks the list as made, so that opening the panel keeps these ten entries.
    CurrentTown().ActivitysCreated = true;
    Tap("ActivityShop");
    EXPECT_EQ(Rows(), 6);
    game->Drag({360, 300}, {360, 800});
    game->Wait(1);
    EXPECT_EQ(Rows(), 10);
}

TEST_F(Activities, EachTownHasItsOwnList)
{
    Arrive();
    Tap("ActivityShop");
    Start(0, 0);
    Tap("Panel_Activity/Close_Btn");
    // Goes to the next town and back: row 0 is still on offer there, but already taken here.
    for (const int town : {kTown + 1, kTown}) {
        GoTo(town);
        UIMgr::ShowPanel<Panel_Activity>();
        game->Wait(0.5);
        EXPECT_EQ(Shows(Row(0, "Accept_Btn")), town != kTown);
        UIMgr::HideUI<Panel_Activity>();
    }
}

TEST_F(Activities, TheGuideTakesTheFirstOpenRowAndIsSkippedWithoutOne)
{
    Arrive();
    // Makes the list without opening the panel, so that row 0 can be claimed before the guide
    // looks for an open one.
    DataMgr::CreatActivity();
    At(0).m_Status = Claimed;
    ResumeTutorialAt(kActivityAccept);
    playtest::FollowTutorialTo(*game, kEnd, 30);
    EXPECT_EQ(At(1).m_Status, Running);

    UIMgr::HideUI<Panel_Activity>();
    for (const auto& [key, activity] : CurrentTown().Activitys)
        activity->m_Status = Claimed;
    game->Wait(1);
    ResumeTutorialAt(kActivityAccept);
    playtest::FollowTutorialTo(*game, kActivityStaff, 30);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Guide>());
}

TEST_F(Activities, HidingJustBeforeAGuideLeavesTapsFree)
{
    Arrive();
    ResumeTutorialAt(kActivityStaff);
    Tap("ActivityShop");
    // Taps without the fixture's wait, so that the panel is hidden while clicks are blocked but
    // the guide has not yet opened.
    game->Tap(Row(0, "Accept_Btn"));
    ASSERT_TRUE(UIPanelManager::Instance().m_BlockClick);
    UIMgr::HideUI<Panel_ActivityDetail>();
    game->Wait(1);
    EXPECT_FALSE(UIPanelManager::Instance().m_BlockClick);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Guide>());
}

TEST_F(Activities, TheLessonWaitsWhileAManagerIsHired)
{
    Arrive();
    // With no manager to send, the staffing step cannot be completed until one is hired below.
    for (const int id : {0, 1})
        GetManagerData(id)->m_Unlocked = false;
    Player().Diamond = 1000;
    ResumeTutorialAt(kActivityAccept);
    playtest::FollowTutorialTo(*game, kActivityStaff, 30);
    game->Wait(1);
    Tap("Panel_JobsNpc_l/Advanced_Btn");
    game->Wait(4);
    Tap("Panel_JobsNpc_l/buyDiamond_But");
    game->Wait(2);
    Tap("Panel_GetManager/Close_Btn");
    Tap("ActivityShop");
    Tap(Row(0, "Accept_Btn"));
    playtest::FollowTutorialTo(*game, kEnd, 30);
}

class ActivityLesson : public Activities, public testing::WithParamInterface<int> {};

TEST_P(ActivityLesson, CanBeFinishedAfterARestart)
{
    const TempFolder folder;
    Folders::SetData(folder.Path());
    const auto playAndQuit = [this] {
        Arrive();
        ResumeTutorialAt(kActivityAccept);
        playtest::FollowTutorialTo(*game, GetParam(), 30);
        SaveMgr::SaveGameData();
        // Ends the child process at once without running destructors, so the folder with the save
        // stays for the parent.
        std::_Exit(0);
    };
    ASSERT_EXIT(playAndQuit(), testing::ExitedWithCode(0), "");

    // The parent has not played yet: it knows the child's progress only from the save, which it
    // loads unedited.
    game.emplace();
    PutCalendarAway();
    game->Wait(1);
    // Only the first step leads to the company. The others wait for the player to come back.
    if (GetParam() == kActivityStaff || GetParam() == kActivityStart) {
        Tap("ActivityShop");
        // The start step needs a manager in the slot already, while the staffing step needs only
        // the open panel.
        if (GetParam() == kActivityStart)
            Staff(0, 0);
        else
            Tap(Row(0, "Accept_Btn"));
        game->Wait(0.5);
        EXPECT_TRUE(UIMgr::UIOpened<Panel_Guide>());
    }
    playtest::FollowTutorialTo(*game, kEnd, 30);
    game->Wait(1);
    EXPECT_FALSE(TutorialMgr::IsTutorialOn());
    EXPECT_EQ(At(0).m_Status, Running);
    EXPECT_FALSE(UIPanelManager::Instance().m_BlockClick || UIMgr::UIOpened<Panel_Guide>());
}

// The end of a range is left out, so the + 1 adds the case of a restart after the finished lesson.
INSTANTIATE_TEST_SUITE_P(Tutorial, ActivityLesson, testing::Range(kActivityAccept, kEnd + 1));

} // namespace
} // namespace Pelcro
