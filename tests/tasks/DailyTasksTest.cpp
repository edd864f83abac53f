#include "data/tables/TaskTables.h"
#include "tasks/TasksTest.h"
#include "town/DataMgr.h"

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

    static std::string Row(int task) { return "Panel_TaskDay_l/Grid_Trans/" + std::to_string(task); }
};

TEST_F(DailyTasks, ATownIsOfferedOnlyTheTasksThatItCanFinish)
{
    Open();
    OpenPanel();
    EXPECT_FALSE(Shows(Row(DailyCounter::kActivityClaimed)));
    EXPECT_TRUE(Shows(Row(DailyCounter::kSignedIn)));
    ClosePanel();

    GoTo(2);
    OpenPanel();
    EXPECT_TRUE(Shows(Row(DailyCounter::kActivityClaimed)));
    EXPECT_TRUE(Shows(Row(DailyCounter::kSignedIn)));
}

TEST_F(DailyTasks, AnOutingFinishedInAnotherTownCanStillBeClaimed)
{
    Open();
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
        for (const Ref<SceneObject>& part : detail.Children())
            EXPECT_FALSE(playtest::ScreenRect(*part).Overlaps(points)) << chest << " " << part->Name();
        game->Tap(path);
    }
}

} // namespace
} // namespace Pelcro
