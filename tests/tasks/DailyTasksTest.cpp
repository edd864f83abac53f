/*
 * Plays the daily task panel in a running town: which tasks it lists, what a claim adds, where the
 * chests draw their rewards, and when a new day begins. The tests open the town, write the
 * player's level, counters or stored days or set the system clock, and then tap and read the panel
 * or the record. State has to be written before the panel opens or the game's own check runs,
 * since the tests read what those make of it.
 */
#include "data/tables/TaskTables.h"
#include "engine/platform/Clock.h"
#include "tasks/TasksTest.h"
#include "town/DataMgr.h"
#include "town/rules/LevelRules.h"

namespace Pelcro {
namespace {

class DailyTasks : public TasksTest {
protected:
    void OpenPanel()
    {
        game->Tap("Panel_Menu/DailyTask_Btn");
        game->Wait(0.6);
    }

    void ClosePanel()
    {
        game->Tap("Panel_TaskDay_l/Close_Btn");
        game->Wait(0.6);
    }

    // A row is named after its task's id, so a DailyCounter value and an id from the task table
    // both lead to it.
    static std::string Row(int task) { return "Panel_TaskDay_l/Grid_Trans/" + std::to_string(task); }
};

TEST_F(DailyTasks, ATownIsOfferedOnlyTheTasksThatItCanFinish)
{
    Open();
    OpenPanel();
    EXPECT_FALSE(Shows(Row(DailyCounter::kActivityClaimed)));
    EXPECT_TRUE(Shows(Row(DailyCounter::kSignedIn)));
    ClosePanel();

    // The row that the town before hid is on show here, so the offer depends on the current town.
    // The sign-in row is checked in both, to prove that the panel itself was up when the other row
    // was missing.
    GoTo(2);
    OpenPanel();
    EXPECT_TRUE(Shows(Row(DailyCounter::kActivityClaimed)));
    EXPECT_TRUE(Shows(Row(DailyCounter::kSignedIn)));
}

// No level can be gained at a town's top level, so none is offered there, and the other tasks still reach the last
// chest. A level gained on the way up stays to be claimed.
TEST_F(DailyTasks, NoLevelIsOfferedAtATownsTopLevelAndTheLastChestStaysWithinReach)
{
    Open();
    // In the third case the player stands at the top level, but the counter holds 1 from a level
    // gained today, so the row stays.
    const struct {
        int town;
        int levelsBelowTop;
        bool gainedToday;
        bool offered;
    } cases[] = {{0, 1, false, true}, {0, 0, false, false}, {0, 0, true, true},
                 {1, 1, false, true}, {1, 0, false, false}, {3, 0, false, false}};
    for (const auto& [town, levelsBelowTop, gainedToday, offered] : cases) {
        if (GetCurrentMapId() != town)
            GoTo(town);
        Player().Level = TownLevels().maxLevel - levelsBelowTop;
        // Both records are emptied so that nothing from the case before counts; only the level
        // counter is then put back, at 1 or 0.
        Player().isTaskDayID.Clear();
        Player().TaskDayNumId.Clear();
        Player().TaskDayNumId.Add(DailyCounter::kLevelGained, gainedToday ? 1 : 0);
        // Panels that open or queue up in this half second are put away, so that none covers the
        // menu button.
        game->Wait(0.5);
        UIMgr::ClearWaitingList();
        UIMgr::HideAll(false);

        OpenPanel();
        EXPECT_EQ(Shows(Row(DailyCounter::kLevelGained)), offered) << "town " << town << ", level " << Player().Level;
        // Only rows on show are added up, so a hidden level task gives nothing and the others must
        // reach the last chest's count without it.
        int points = 0;
        for (const DailyTask_Property& task : DailyTask_Data::DailyTaskDataArray)
            if (Shows(Row(task.id)))
                points += task.points;
        EXPECT_GE(points, DailyTaskReward_Data::DailyTaskRewardDataArray.back().count) << "town " << town;
        ClosePanel();
    }
}

TEST_F(DailyTasks, AnOutingFinishedInAnotherTownCanStillBeClaimed)
{
    Open();
    // A plain start in this town hides the row, as the first test shows. A count of 1 must bring
    // it up here, as if the outing had been finished elsewhere.
    Hub().SetTaskDayNumId(DailyCounter::kActivityClaimed, 1);
    OpenPanel();
    ASSERT_TRUE(Shows(Row(DailyCounter::kActivityClaimed)));
    const int points = Player().TaskDayNum;
    game->Tap(Row(DailyCounter::kActivityClaimed) + "/taskGet_Btn");
    game->Wait(2);
    EXPECT_EQ(Player().TaskDayNum,
              points + DailyTask_Data::GetDailyTask_DataByID(DailyCounter::kActivityClaimed)->points);
}

TEST_F(DailyTasks, AChestsRewardShowsBesideItsPointsAndHidesNone)
{
    Open();
    OpenPanel();
    for (int chest = 0; chest < DailyTaskReward_Data::DailyTaskRewardDataArray.Count(); ++chest) {
        const std::string path = "Panel_TaskDay_l/Chest" + std::to_string(chest);
        game->Tap(path);
        const Rect points = playtest::ScreenRect(playtest::FindObject(path + "/Points_Text"));
        SceneObject& detail = playtest::FindObject(path + "/Detail");
        ASSERT_TRUE(detail.IsActiveInHierarchy()) << chest;
        EXPECT_FALSE(playtest::ScreenRect(detail).Overlaps(points)) << chest;
        // A child can reach beyond the rectangle of its parent, so each part is measured as well
        // as the whole.
        for (const Ref<SceneObject>& part : detail.Children())
            EXPECT_FALSE(playtest::ScreenRect(*part).Overlaps(points)) << chest << " " << part->Name();
        game->Tap(path);
    }
}

// The clock of a game that starts again follows the system's.
TEST_F(DailyTasks, AClockTurnedBackMakesNoNewDayAndTheNextDayIsOneAsUsual)
{
    Open();
    // The 20 points are a marker: a new day sets them to 0, and otherwise they stay. Six seconds
    // give the daily check time to run. Days count from the game's present time, so a second call
    // goes on from where the first one left the clock.
    const auto pointsAfter = [this](int days) {
        Player().TaskDayNum = 20;
        game->Clocks().SetSystemTime(GameTimeStamp().AddDays(days));
        game->Wait(6);
        return Player().TaskDayNum.Get();
    };
    const struct {
        int days;
        bool newDay;
    } cases[] = {{-1, false}, {-365, false}, {1, true}};
    for (const auto& [days, newDay] : cases) {
        EXPECT_EQ(pointsAfter(days), newDay ? 0 : 20) << days << " days";
        EXPECT_EQ(pointsAfter(1), 0) << days << " days, then a day on";
    }
}

// Asking for the day changes no record: the game takes the day up at start and at the daily check, and only then is a
// stored day that the clock has gone back past brought back to today.
TEST_F(DailyTasks, ReadingTheDayChangesNothingAndItIsTakenUpAtStartAndAtTheDailyCheck)
{
    DateTime today;
    Open([&today] {
        today = GameToday();
        // Both stored days lie a day ahead when the game starts. Start must bring them back to
        // today and keep the 20 points, because that is no new day.
        Player().CurrentLoginDateTime = today.AddDays(1);
        Player().NextRewardDate = today.AddDays(1);
        Player().TaskDayNum = 20;
    });
    const PlayerData& player = Player();
    EXPECT_EQ(player.CurrentLoginDateTime, today);
    EXPECT_EQ(player.NextRewardDate, today);
    EXPECT_EQ(player.TaskDayNum, 20);

    const DateTime yesterday = today.AddDays(-1);
    game->Clocks().SetSystemTime(GameTimeStamp().AddDays(-1));
    // The game already answers with yesterday while both records still hold today; they move only
    // once the wait has let the daily check run.
    EXPECT_EQ(GameToday(), yesterday);
    EXPECT_EQ(player.CurrentLoginDateTime, today);
    EXPECT_EQ(player.NextRewardDate, today);
    game->Wait(6);
    EXPECT_EQ(player.CurrentLoginDateTime, yesterday);
    EXPECT_EQ(player.NextRewardDate, yesterday);
    EXPECT_EQ(player.TaskDayNum, 20);
}

} // namespace
} // namespace Pelcro
