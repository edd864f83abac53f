#include "data/tables/TaskTables.h"
#include "engine/platform/Clock.h"
#include "tasks/TasksTest.h"

namespace Pelcro {
namespace {

using SignIn = TasksTest;

TEST_F(SignIn, ASystemClockSetAheadGivesNoMoreThanOneDayADay)
{
    Open();
    game->Clocks().Boot("this boot");
    const DateTime today = GameTimeStamp().Date();
    game->Clocks().SetSystemTime(GameTimeStamp().AddDays(3));
    for (int visit = 0; visit < 3; ++visit) {
        game->Tap("Panel_Menu/SignIn_Btn");
        game->Tap("Panel_SignIn/SignIn_Btn");
        game->Wait(2);
    }
    EXPECT_EQ(Player().LoginRewardTotalCount, 1);
    EXPECT_EQ(Player().Diamond, DailyLoginReward_Data::GetDailyLoginReward_DataByID(0)->number);
    EXPECT_EQ(Player().NextRewardDate, today);
}

} // namespace
} // namespace Pelcro
