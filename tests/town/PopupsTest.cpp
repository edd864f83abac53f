/*
 * Checks when popups may open and what they leave behind: the end-of-day and level-up panels, the
 * payment for time away, and the gift offer announced by a dialog. Flags on the hub stand for a
 * busy screen, and the tests set and clear them to hold a popup back or let it through. Waits
 * between steps give the queued popups time to notice a change.
 */
#include "panels/HudTest.h"

#include "ads/store/Panel_IAPGift.h"
#include "data/save/SaveMgr.h"
#include "foundation/Scaling.h"
#include "panels/hud/Panel_Evaluate.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/rewards/Panel_EndOfDay.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/rewards/Panel_Offline.h"
#include "tutorial/Panel_Dialog.h"

namespace Pelcro {
namespace {

using Popups = HudTest;

TEST_F(Popups, WaitUntilTheScreenIsFree)
{
    Hub().UIFocusEffectShowing = Hub().ShopPanelShowing = true;
    // The new level and the finished day each call for a popup, so two are waiting at once.
    ++Player().Level;
    Hub().m_DayTimeCount = Constants().dayTime;
    game->Wait(1);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_EndOfDay>());

    Hub().UIFocusEffectShowing = false;
    game->Wait(1);
    // The end-of-day panel opens although the shop panel flag is still set; the level-up panel
    // waits for that flag as well.
    game->Tap("Panel_EndOfDay/Close_Btn");
    game->Wait(1);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_GameTips_l>());

    Hub().ShopPanelShowing = false;
    game->Wait(0.1);
    EXPECT_TRUE(UIMgr::UIOpened<Panel_GameTips_l>());
}

TEST_F(Popups, AnAbsencePaysOnlyBetweenItsLimits)
{
    // Stages an absence of the given length and returns the gold it brought. A negative length
    // puts the stamp in the future.
    const auto paidFor = [this](int seconds, int perMinute) {
        const BigInt gold = CurrentTown().Gold;
        CurrentTown().EarnPerMinutes = {perMinute};
        Player().PlayerOfflineTime = GameTimeStamp().AddSeconds(-seconds);
        SaveMgr::OnHandleOffLineTime();
        // The stamp moves to now whether or not anything was paid, so one absence cannot be
        // counted twice.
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
    // A seventh of the income counts, in whole numbers: 7000 a minute becomes 1000, but 6 becomes
    // 0 and an hour of it pays nothing.
    EXPECT_EQ(paidFor(3600, 6), 0);
    // Away three times as long as the level allows, yet paid for the allowed time alone. With 7200
    // seconds and a ratio of 0.5 that is 1000 × 120 × 0.5 = 60000.
    EXPECT_EQ(paidFor(level.offlineTime * 3, 7000), BigMultiply(1000, level.offlineTime / 60.0f * level.offlineRatio));
}

TEST_F(Popups, AGiftDialogThatWillNotShowLetsTheNextBeAnnounced)
{
    const Ref<Panel_Menu> menu = UIMgr::GetUI<Panel_Menu>();
    const auto announce = [&menu] { menu->Start(Hub().OnDialogWaitForTutorialEnd()); };
    const auto readDialog = [this] {
        game->Wait(1);
        if (UIMgr::UIOpened<Panel_Dialog>())
            game->Tap("Panel_Dialog/Dialog_Btn");
        game->Wait(1);
    };
    // Reports whether reading the dialog led to the gift panel, then clears the screen so the next
    // attempt starts from nothing.
    const auto announced = [&] {
        announce();
        readDialog();
        const bool offered = UIMgr::UIOpened<Panel_IAPGift>();
        ClearScreen();
        return offered;
    };

    // It waits behind the rating prompt, where another dialog takes its place.
    UIMgr::ShowPanel<Panel_Evaluate>(UIMgr::OverHud());
    announce();
    UIMgr::ShowPanel<Panel_Dialog>({{DialogInfo("1#78", NpcType::Skeleton_Dog)}}, UIMgr::OverHud());
    game->Tap("Panel_Evaluate/Close_Btn");
    readDialog();
    // Reading the dialog that took the place must not open the gift, and the lost announcement
    // must not block the one that follows.
    EXPECT_FALSE(UIMgr::UIOpened<Panel_IAPGift>());
    EXPECT_TRUE(announced()) << "after another dialog took its place";

    // It waits for the screen, and goes with the HUD.
    Hub().UIFocusEffectShowing = true;
    announce();
    // Hiding the menu while the announcement is still waiting ends it midway, so whatever it had
    // reserved has to be released for the next one.
    UIMgr::HideUI<Panel_Menu>();
    UIMgr::ShowPanel<Panel_Menu>();
    ClearScreen();
    Hub().UIFocusEffectShowing = false;
    EXPECT_TRUE(announced()) << "after the HUD went";
}

} // namespace
} // namespace Pelcro
