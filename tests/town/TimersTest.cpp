/*
 * Checks the named countdown timers, both while the game runs and when a start makes up for time
 * away. Ticks are driven by waiting on a probe timer, and an absence is staged by moving the saved
 * focus time and running the manager's start again. Around the timers the tests watch what they
 * feed: factory stock, random events, office documents and managers' jobs. Results are exact
 * counts, so the setup of a timer and the ticks after it must stay in order.
 */
#include "data/tables/FactoryTables.h"
#include "data/tables/TaskTables.h"
#include "engine/platform/Clock.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

using namespace TimerName;

class Timers : public TownTest {
protected:
    // Runs until the given number of ticks have passed.
    void Tick(int count)
    {
        // Adding a name that exists leaves its remaining time alone, so the probe is zeroed and
        // lengthened explicitly each time. Without that, a second call would find it at 0 and
        // return at once.
        const CDItme& probe = CDMgr::AddTimesCD("probe", 0, false);
        CDMgr::OnTimesCDZero("probe");
        CDMgr::AddCDLength("probe", count);
        game->WaitUntil([&] { return probe.m_CD == 0; }, count * 2);
    }

    // What a start does to the timers so long after the last save.
    static void ColdStart(int secondsAway)
    {
        // A negative number puts the last save in the future, as after a clock that was set back.
        Player().PlayerLostFocusTime = GameTimeStamp().AddSeconds(-secondsAway);
        CDMgr::Instance().Init();
    }
};

TEST_F(Timers, CountDownUnlessPausedAndStopAtZero)
{
    Boot();
    CDMgr::AddTimesCD("short", 2, false);
    CDMgr::AddTimesCD("long", 3728, false);
    // The second start under the same name is ignored: 3728 less three ticks is 3725, shown as
    // 01:02:05.
    CDMgr::AddTimesCD("long", 5, false);
    CDMgr::AddTimesCD("paused", 9, false).m_Pause = true;
    CDMgr::AddTimesCD("overdrawn", 9, false);
    // Takes 20 from 9; the timer must stop at 0 and not go below.
    CDMgr::OnCDReduce("overdrawn", 20);
    Tick(3);

    EXPECT_EQ(CDMgr::GetCDNum("short"), 0);
    EXPECT_EQ(CDMgr::OnCdText("long"), "01:02:05");
    EXPECT_EQ(CDMgr::GetCDNum("paused"), 9);
    EXPECT_EQ(CDMgr::GetCDNum("overdrawn"), 0);
    EXPECT_EQ(CDMgr::GetCDNum("absent"), CDMgr::kNoTimer);
    EXPECT_EQ(CDMgr::OnCdText("absent"), "00:00:00");
}

TEST_F(Timers, TheFactoryProducesOneTickAfterZeroUpToItsLimit)
{
    Boot();
    Observable<int>& store = CurrentTown().plant.storeTotel;
    store = 0;
    CDMgr::AddTimesCD(kFactory, 3, false);
    // Three ticks bring the timer to zero without producing. The fourth fills the store and starts
    // the next round at 3, so a full round takes four ticks.
    Tick(3);
    EXPECT_EQ(store, 0);
    Tick(1);
    EXPECT_EQ(store, PlantShopNum_Data::GetPlantShopNum_DataByID(0)->shopNum);
    EXPECT_EQ(CDMgr::GetCDNum(kFactory), 3);

    // Room for one more item, so whatever the batch size, the store must end exactly at its
    // maximum.
    store = Constants().plantShopMaxNum - 1;
    Tick(4);
    EXPECT_EQ(store, Constants().plantShopMaxNum);
}

TEST_F(Timers, RandomEventsWaitForEnoughShops)
{
    // One shop short of the limit, which holds the cooldown still; the shop opened later lets it
    // run.
    Boot([] { OpenShops(0, Constants().randomAdsUnlockLimit - 1); });
    const float full = CDMgr::GetCDNum(kRandomEventCooldown);
    Tick(2);
    EXPECT_EQ(CDMgr::GetCDNum(kRandomEventCooldown), full);
    OpenShops(1, 1);
    Tick(2);
    EXPECT_EQ(CDMgr::GetCDNum(kRandomEventCooldown), full - 2);
}

TEST_F(Timers, AColdStartCatchesUpAndRestartsAPausedFactory)
{
    Boot();
    // The last argument decides whether time away counts. After 36000 seconds, 50000 becomes 14000
    // and 3000 stops at 0, while the timer given false keeps its 5000.
    CDMgr::AddTimesCD("runs", 50'000, true);
    CDMgr::AddTimesCD("ends", 3000, true);
    CDMgr::AddTimesCD("waits", 5000, false);
    CDMgr::AddTimesCD(kFactory, 10, false).m_Pause = true;
    // The two entries differ in the same way: the first runs out during the absence and is
    // removed, the second is untouched and stays.
    CDMgr::Add_AllCD(1, 10, true, true);
    CDMgr::Add_AllCD(2, 10, true, false);
    TaskRandomState& office = CurrentTown().taskRandomState;
    office.isState = true;
    office.num = 0;
    ColdStart(36'000);

    EXPECT_EQ(CDMgr::GetCDNum("runs"), 14'000);
    EXPECT_EQ(CDMgr::GetCDNum("ends"), 0);
    EXPECT_EQ(CDMgr::GetCDNum("waits"), 5000);
    EXPECT_FALSE(CDMgr::GetTimesCD(kFactory)->m_Pause);
    EXPECT_EQ(Player().AllCD.Keys(), List<int>{2});
    EXPECT_EQ(office.num, TaskShopPre_Data::GetTaskShopPre_DataByID(1)->num);
}

TEST_F(Timers, AClockThatWentBackGivesNoTimeAwayAndWhatWasStampedAheadCountsFromNow)
{
    Boot();
    CDMgr::AddTimesCD(kCandidateRefresh, 3000, true);
    CDMgr::AddTimesCD("reduced", 3000, true);
    TaskRandomState& office = CurrentTown().taskRandomState;
    office.isState = true;
    office.num = 0;
    ManagerData& manager = *GetManagerData(0);
    manager.IsJob = JobState::Confirmed;
    manager.IsJobTime = 3000;

    constexpr int kYear = 365 * 24 * 3600;
    // All the stamps lie a year ahead from here to the checks. Taken as they stand they would give
    // negative time away, so every timer, the document count and the job must stay as set.
    ColdStart(-kYear);
    Player().PlayerOfflineTime = GameTimeStamp().AddSeconds(kYear);
    APPStaticFunction::NpctTimeInfo();
    CDMgr::OnCDReduce("reduced", GameTimeStamp().AddSeconds(kYear));
    EXPECT_EQ(CDMgr::GetCDNum(kCandidateRefresh), 3000);
    EXPECT_EQ(CDMgr::GetCDNum("reduced"), 3000);
    EXPECT_EQ(office.num, 0);
    EXPECT_EQ(manager.IsJobTime, 3000);
    EXPECT_EQ(manager.IsJob.Get(), JobState::Confirmed);

    // Measured by the game's clock, which the player cannot set.
    game->Clocks().Boot("this boot");
    // Moves the system clock three days on. Were it used for the reduction, the timer would reach
    // 0; by the game's clock 1000 seconds have passed and 2000 remain.
    game->Clocks().SetSystemTime(GameTimeStamp().AddDays(3));
    CDMgr::OnCDReduce("reduced", GameTimeStamp().AddSeconds(-1000));
    EXPECT_EQ(CDMgr::GetCDNum("reduced"), 2000);
}

TEST_F(Timers, AColdStartBringsEachDocumentThatFellDueOnce)
{
    Boot();
    TaskRandomState& office = CurrentTown().taskRandomState;
    office.isState = true;
    const int period = TaskShopPre_Data::GetTaskShopPre_DataByID(Player().Level)->CD;
    CDMgr::AddTimesCD(kDocumentRefill, period, true);
    const struct {
        int left, away, documents, leftAfter;
    } cases[] = {
        {period - 1, period + 80, 1, period - 81},
        {10, 5, 0, 5},
        {10, 10 + 2 * period, 3, period},
    };
    for (const auto& [left, away, documents, leftAfter] : cases) {
        office.num = 0;
        CDMgr::GetTimesCD(kDocumentRefill)->m_CD = static_cast<float>(left);
        ColdStart(away);
        EXPECT_EQ(office.num, documents) << left << " s left, " << away << " s away";
        EXPECT_EQ(CDMgr::GetCDNum(kDocumentRefill), leftAfter) << left << " s left, " << away << " s away";
        // Two further ticks must not bring again a document that the start has already counted.
        Tick(2);
        EXPECT_EQ(office.num, documents) << left << " s left, " << away << " s away, two ticks on";
    }
}

} // namespace
} // namespace Pelcro
