#include "panels/HudTest.h"

#include "data/save/SaveMgr.h"
#include "foundation/Scaling.h"
#include "panels/rewards/Panel_EndOfDay.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/rewards/Panel_Offline.h"

namespace Pelcro {
namespace {

using Popups = HudTest;

TEST_F(Popups, WaitUntilTheScreenIsFree)
{
    Hub().UIFocusEffectShowing = Hub().ShopPanelShowing = true;
    ++Player().Level;
    Hub().m_DayTimeCount = Constants().dayTime;
    game->Wait(1);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_EndOfDay>());

    Hub().UIFocusEffectShowing = false;
    game->Wait(1);
    game->Tap("Panel_EndOfDay/Close_Btn");
    game->Wait(1);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_GameTips_l>());

    Hub().ShopPanelShowing = false;
    game->Wait(0.1);
    EXPECT_TRUE(UIMgr::UIOpened<Panel_GameTips_l>());
}

TEST_F(Popups, AnAbsencePaysOnlyBetweenItsLimits)
{
    const auto paidFor = [this](int seconds, int perMinute) {
        const BigInt gold = CurrentTown().Gold;
        CurrentTown().EarnPerMinutes = {perMinute};
        Player().PlayerOfflineTime = GameTimeStamp().AddSeconds(-seconds);
        SaveMgr::OnHandleOffLineTime();
        EXPECT_EQ(Player().PlayerOfflineTime, GameTimeStamp());
        if (UIMgr::UIOpened<Panel_Offline>()) {
            game->Tap("Panel_Offline/Close_Btn");
            game->Wait(2);
        }
        return CurrentTown().Gold - gold;
    };
    const Level_Property& level = PlayerLevelRow();
    EXPECT_EQ(paidFor(Constants().offlineTimeLimit, 7000), 0);
    EXPECT_EQ(paidFor(-3600, 7000), 0);
    EXPECT_EQ(paidFor(3600, 6), 0);
    EXPECT_EQ(paidFor(level.offlineTime * 3, 7000), BigMultiply(1000, level.offlineTime / 60.0f * level.offlineRatio));
}

} // namespace
} // namespace Pelcro
