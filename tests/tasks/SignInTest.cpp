#include "data/tables/TaskTables.h"
#include "engine/platform/Clock.h"
#include "panels/hud/Panel_Menu.h"
#include "tasks/TasksTest.h"

namespace Pelcro {
namespace {

class SignIn : public TasksTest {
protected:
    void SignInToday()
    {
        game->Tap("Panel_Menu/SignIn_Btn");
        game->Tap("Panel_SignIn/SignIn_Btn");
        game->Wait(2);
    }

    // The clock of a game that starts again, which follows the system's.
    void MoveClock(int days) { game->Clocks().SetSystemTime(GameTimeStamp().AddDays(days)); }
};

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

// The day of a sign-in, and of the week that it begins, is the game's, whichever way the system's clock has been set.
TEST_F(SignIn, IsDatedByTheGamesClockWhereverTheSystemsStands)
{
    Open();
    game->Clocks().Boot("this boot");
    const DateTime today = GameTimeStamp().Date();
    for (const int days : {3, -3}) {
        Player().SignInDictionary.Clear();
        game->Clocks().SetSystemTime(GameTimeStamp().AddDays(days));
        game->Tap("Panel_Menu/SignIn_Btn");
        game->Tap("Panel_SignIn/SignIn_Btn");
        EXPECT_EQ(Player().NextRewardDate, today) << days << " days";
        game->Wait(2);
        SignInToday();
        EXPECT_EQ(Player().LoginRewardTotalCount, 1) << days << " days";
    }
}

// Whether the HUD puts the calendar up or the player opens it, a day that the clock went back to is none that is due.
TEST_F(SignIn, AClockTurnedBackMakesNoNewDayAndTheNextDayIsOneAsUsual)
{
    Open();
    const struct {
        int days;
        bool newDay;
    } cases[] = {{-1, false}, {-365, false}, {1, true}};
    for (const auto& [days, newDay] : cases) {
        for (const bool fromHud : {true, false}) {
            // The first day of a new week, signed today, and the daily reset has been by.
            Player().SignInDictionary.Clear();
            SignInToday();
            game->Wait(6);
            ASSERT_EQ(Player().LoginRewardTotalCount, 1);

            MoveClock(days);
            if (fromHud) {
                UIMgr::HideUI<Panel_Menu>();
                UIMgr::ShowPanel<Panel_Menu>();
                EXPECT_EQ(UIMgr::UIOpened<Panel_SignIn>(), newDay) << days << " days, from the HUD";
                UIMgr::ClearWaitingList();
                UIMgr::HideAll(false);
            } else {
                SignInToday();
                EXPECT_EQ(Player().LoginRewardTotalCount, newDay ? 2 : 1) << days << " days";
            }
            const int signedDays = Player().LoginRewardTotalCount;
            MoveClock(1);
            SignInToday();
            EXPECT_EQ(Player().LoginRewardTotalCount, signedDays + 1) << days << " days, then a day on";
        }
    }
}

} // namespace
} // namespace Pelcro
