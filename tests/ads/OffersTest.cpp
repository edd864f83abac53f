/*
 * Follows the shop's offers from the moment they appear to what the player ends up with: timed
 * gifts, the ad-free pack, store packs and free diamonds. The fixture boots a player who has just
 * met a gift's condition and waits for the dialog that introduces it. From there the tests tap
 * through the panels, and end timers at once with OnTimesCDZero instead of waiting them out. The
 * gift tests centre on IAPGiftLevel, the id of the gift on offer, which must go up by one for each
 * gift that ends, however it ends.
 */
#include "ads/AdsTest.h"
#include "ads/store/IAPGiftReward.h"
#include "ads/store/Panel_AdsFree.h"
#include "ads/store/Panel_DiamondConfirm.h"
#include "ads/store/Panel_IAPGift.h"
#include "ads/store/Panel_IAPStore.h"
#include "ads/videos/Panel_AdsDiamond.h"
#include "ads/videos/Panel_AdvVideoTips.h"
#include "data/tables/OfferTables.h"
#include "engine/ui/Button.h"
#include "playtest/Labels.h"
#include "playtest/Objects.h"
#include "tutorial/Panel_Dialog.h"

namespace Pelcro {
namespace {

class Offers : public AdsTest {
protected:
    static const IAPGift_Property& FirstGift() { return *IAPGift_Data::GetIAPGift_DataByID(0); }
    static int GiftCount() { return IAPGift_Data::IAPGiftDataArray.Count(); }

    // The HUD starts the offer, and its manager's dialog leads to the panel.
    void BootIntoFirstGift()
    {
        BootIntoGiftDialog(false);
        game->Tap("Panel_Dialog/Dialog_Btn");
        game->WaitUntil(UIMgr::UIOpened<Panel_IAPGift>, 2);
    }

    // The level is set to the gift's own condition before the boot, so the offer can start as soon
    // as the HUD is up.
    void BootIntoGiftDialog(bool lastGift)
    {
        Boot([lastGift] {
            const int gift = lastGift ? GiftCount() - 1 : 0;
            OpenShops(0, 2);
            Player().IAPGiftLevel = gift;
            Player().Level = IAPGift_Data::GetIAPGift_DataByID(gift)->levelCon;
            // Marks steps 0 to 63 as done, so that the tutorial does not get in the way of the
            // offer. GetOrAdd also covers steps with no entry yet.
            for (int step = 0; step < 64; ++step)
                Player().TutorialStep.GetOrAdd(step) = true;
        });
        WaitForGiftDialog();
    }

    // Other popups may be in front of the gift's dialog. Each second this hides what shows and
    // lets the next waiting panel up, until a dialog is open. It does nothing of the sort once the
    // dialog is there, so the dialog itself is not hidden.
    void WaitForGiftDialog()
    {
        const double patience = World::Time() + 20;
        while (!UIMgr::UIOpened<Panel_Dialog>()) {
            // Gives up after 20 seconds of game time. A failed ASSERT leaves only this function,
            // so the calling test still runs on.
            ASSERT_LT(World::Time(), patience);
            UIMgr::HideAll(false);
            UIPanelManager::Instance().CheckIsNeedShowWaitedUI();
            game->Wait(1);
        }
        game->Wait(1); // It takes taps after a pause.
    }
};

TEST_F(Offers, AClaimedGiftAdvancesOnceAndNeverLowersStars)
{
    BootIntoFirstGift();
    ManagerData& manager = *GetManagerData(FirstGift().managers);
    // The player already owns the gift's manager with the most stars, the case in which handing
    // out the manager again could set the stars back.
    manager.m_Unlocked = true;
    manager.m_IsStudyNum = kMaxStars;
    const int64_t diamonds = Player().Diamond;

    game->Tap("Panel_IAPGift/Buy_Btn");
    EXPECT_TRUE(UIMgr::UIOpened<IAPGiftReward>());
    EXPECT_EQ(Player().Diamond, diamonds + FirstGift().diamond);
    EXPECT_EQ(manager.m_IsStudyNum, kMaxStars);
    EXPECT_FALSE(playtest::FindObject("Panel_Menu/IAPGift_Btn").IsActive()) << "it would open the next gift";
    EXPECT_NEAR(CDMgr::GetCDNum(TimerName::kGiftCooldown), FirstGift().timeCon, 1);

    // A player who is ready for the next gift gets that one, and not the one after.
    Player().Level = IAPGift_Data::GetIAPGift_DataByID(1)->levelCon;
    // Ends the cooldown now. The level set above already meets the condition of gift 1, so its
    // offer starts at once, and a second advance would show as 2.
    CDMgr::OnTimesCDZero(TimerName::kGiftCooldown);
    game->Wait(3);
    EXPECT_EQ(Player().IAPGiftLevel, 1);
    EXPECT_TRUE(CDMgr::IsRunning(TimerName::kGiftOffer));
}

TEST_F(Offers, AGiftThatRunsOutUnderItsPanelAdvancesOnce)
{
    BootIntoFirstGift();
    // The offer ends while its panel is open. The gift has to stay at 0 as long as the panel
    // shows, and closing the panel makes the one advance to 1.
    CDMgr::OnTimesCDZero(TimerName::kGiftOffer);
    game->Wait(2);
    EXPECT_EQ(Player().IAPGiftLevel, 0);
    game->Tap("Panel_IAPGift/Close_Btn");
    game->Wait(2);
    EXPECT_EQ(Player().IAPGiftLevel, 1);
    EXPECT_LE(CDMgr::GetCDNum(TimerName::kGiftCooldown), FirstGift().timeCon);
    // The gift ran out unclaimed, so its manager must not have been handed over.
    EXPECT_FALSE(GetManagerData(FirstGift().managers)->m_Unlocked);
}

TEST_F(Offers, AGiftThatRunsOutUnderItsDialogOpensNoPanelOnTheNext)
{
    BootIntoGiftDialog(false);
    // With only the dialog open, the gift advances at once. The dialog still on screen then
    // belongs to a gift that is over, and tapping it must not lead to a panel.
    CDMgr::OnTimesCDZero(TimerName::kGiftOffer);
    game->Wait(2);
    ASSERT_EQ(Player().IAPGiftLevel, 1);
    game->Tap("Panel_Dialog/Dialog_Btn");
    game->Wait(2);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_IAPGift>()) << "closing it would skip the next gift";
    EXPECT_EQ(Player().IAPGiftLevel, 1);
    EXPECT_FALSE(Player().IapGiftTriggerDictionary.GetOrAdd(1, false)) << "the next gift is still to be introduced";
}

TEST_F(Offers, AfterTheLastGiftNoGiftPanelOpens)
{
    const auto readDialog = [this] { game->Tap("Panel_Dialog/Dialog_Btn"); };
    const auto openPanel = [this] {
        game->Tap("Panel_Dialog/Dialog_Btn");
        game->WaitUntil(UIMgr::UIOpened<Panel_IAPGift>, 2);
    };
    // All the endings run in one boot. Each begins with the last gift's dialog on screen, which
    // the end of the loop brings back for the next.
    const std::pair<std::string_view, std::function<void()>> endings[] = {
        {"it runs out while its dialog shows",
         [&] {
             CDMgr::OnTimesCDZero(TimerName::kGiftOffer);
             game->Wait(2);
             readDialog();
         }},
        {"it runs out while its panel shows",
         [&] {
             openPanel();
             CDMgr::OnTimesCDZero(TimerName::kGiftOffer);
             game->Wait(2);
             game->Tap("Panel_IAPGift/Close_Btn");
         }},
        {"it is claimed",
         [&] {
             openPanel();
             game->Tap("Panel_IAPGift/Buy_Btn");
             game->Tap("IAPGiftReward/Confirm_Btn");
         }},
    };
    BootIntoGiftDialog(true);
    for (const auto& [ending, end] : endings) {
        end();
        game->Wait(2);
        // Ids run from 0 to GiftCount() - 1, so a level equal to GiftCount() means that no gift is
        // left.
        EXPECT_EQ(Player().IAPGiftLevel, GiftCount()) << ending;
        EXPECT_FALSE(UIMgr::UIOpened<Panel_IAPGift>()) << ending;
        EXPECT_FALSE(playtest::FindObject("Panel_Menu/IAPGift_Btn").IsActive()) << ending;

        // Nor does the HUD's button open one, even for a save that has gone past the last gift.
        for (const int level : {GiftCount(), GiftCount() + 1}) {
            Player().IAPGiftLevel = level;
            // The button is inactive, so a tap could not reach it. Its signal is emitted directly
            // to show that the handler itself refuses as well.
            playtest::FindObject("Panel_Menu/IAPGift_Btn").Get<Button>()->Clicked.Emit();
            game->Wait(2);
            EXPECT_FALSE(UIMgr::UIOpened<Panel_IAPGift>()) << ending;
            EXPECT_EQ(Player().IAPGiftLevel, level) << ending;
        }

        // The last gift again, for the next ending.
        Player().IAPGiftLevel = GiftCount() - 1;
        // Clearing the mark lets the gift be introduced by its dialog once more, and ending the
        // cooldown lets its offer start.
        Player().IapGiftTriggerDictionary.Set(GiftCount() - 1, false);
        CDMgr::OnTimesCDZero(TimerName::kGiftCooldown);
        WaitForGiftDialog();
    }
}

TEST_F(Offers, DiamondsThatTheStatueGathersDuringTheFlightAreKept)
{
    BootWithShops();
    Player().Diamond = 0;
    CurrentTown().statueDiamondAdd = 4;
    UIMgr::ShowPanel<Panel_AdsDiamond>();
    game->Tap("Panel_AdsDiamond/Close_Btn");
    // The 4 diamonds are already on their way when the statue gathers 1 more. On landing only
    // those 4 may be taken off: the player has 4 and the statue keeps 1.
    CurrentTown().statueDiamondAdd += 1;
    game->Wait(8);
    EXPECT_EQ(Player().Diamond, 4);
    EXPECT_EQ(CurrentTown().statueDiamondAdd, 1);
}

TEST_F(Offers, TheBoostStopsAtItsLimitAndTheAdFreePackIsOfferedOnceEnoughVideosAreWatched)
{
    // One video short of the number that brings up the ad-free offer, so the single video below
    // reaches it.
    BootWithShops([] { Player().AdsNumTotal = Constants().adsfreeActiveTiming - 1; });
    const auto limit = static_cast<float>(GoldX2_Data::GetGoldX2_DataByID(0)->number);
    // Only 10 seconds are left below the limit, so the video's addition has to be cut off there.
    CDMgr::AddCDLength(TimerName::kVideoBoost, limit - 10);
    UIMgr::ShowPanel<Panel_AdvVideoTips>();
    game->Tap("Panel_AdvVideoTips/Adv_Btn");
    game->Wait(kCardAndMore);
    EXPECT_NEAR(CDMgr::GetCDNum(TimerName::kVideoBoost), limit, 1);

    game->Tap("Panel_AdvVideoTips/Close_Btn");
    ASSERT_TRUE(UIMgr::UIOpened<Panel_AdsFree>());
    Player().Diamond = 0;
    game->Tap("Panel_AdsFree/Confirm_Btn");
    EXPECT_TRUE(Player().AdsFree);
    EXPECT_EQ(Player().Diamond, IAPVip_Data::GetIAPVip_DataByID(Perk::kAdFreeOffer)->value);

    // An owner cannot take it again.
    ClearScreen();
    UIMgr::ShowPanel<Panel_AdsFree>();
    EXPECT_FALSE(playtest::FindObject("Panel_AdsFree/Confirm_Btn").IsActiveInHierarchy());
    // For an owner the panel shows no confirm button and closes by itself.
    game->Wait(0.2);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_AdsFree>());
}

TEST_F(Offers, StorePacksGiveTheirBonusOnceOrOnceATown)
{
    BootWithShops([] { Player().Level = Constants().iapGoldLockLevel; });
    // Opens the store on diamonds or on gold, buys the first pack and returns whether it showed a
    // bonus. That is read before the purchase, since the purchase uses the bonus up.
    const auto take = [this](bool diamonds) {
        ClearScreen();
        UIMgr::ShowPanel<Panel_IAPStore>({diamonds});
        game->Step();
        const bool hasBonus = playtest::FindObject("Panel_IAPStore/Pack[0]/GiftValue_Text").IsActive();
        game->Tap("Panel_IAPStore/Pack[0]/Buy_Btn");
        return hasBonus;
    };

    const IAPStoreDiamod_Property& pack = *IAPStoreDiamod_Data::GetIAPStoreDiamod_DataByID(0);
    Player().Diamond = 0;
    EXPECT_TRUE(take(true));
    EXPECT_FALSE(take(true));
    // Both purchases give the pack's diamonds and only the first adds the gift, hence twice the
    // diamonds plus one gift.
    EXPECT_EQ(BigInt(Player().Diamond.Get()), pack.diamond * 2 + pack.gift);

    const auto price = static_cast<int64_t>(IAPStoreGold_Data::GetIAPStoreGold_DataByID(0)->price);
    // Exactly enough for three gold packs: two in the first town, where only the first has a
    // bonus, and one in the next town, where the bonus is there again. The balance of 0 below
    // shows that each was paid for once.
    Player().Diamond = 3 * price;
    EXPECT_TRUE(take(false));
    EXPECT_FALSE(take(false));
    GoTo(1);
    game->Wait(2);
    EXPECT_TRUE(take(false));
    EXPECT_EQ(Player().Diamond, 0);

    const BigInt gold = CurrentTown().Gold;
    // The fourth purchase finds no diamonds left and must add no gold.
    take(false);
    EXPECT_EQ(CurrentTown().Gold, gold) << "without the diamonds";
}

TEST_F(Offers, AShortfallLeadsToTheStoreWhoseFreeTileThenWaits)
{
    BootWithShops();
    Player().Diamond = 20;
    UIMgr::ShowPanel<Panel_DiamondConfirm>({50});
    // The player has 20 of the 50 diamonds asked for, so 30 are missing.
    EXPECT_EQ(playtest::LabelText("DiffValue_Text"), "You need [4]30 more.");
    game->Tap("Comfirm_Btn");
    game->Tap("FreeItem/Buy_Btn");
    game->Wait(8);

    UIMgr::ShowPanel<Panel_IAPStore>();
    game->Tap("FreeItem/Buy_Btn");
    game->Wait(8);
    // Two taps on the free tile but a single payment: the second comes while the tile is still
    // waiting.
    EXPECT_EQ(Player().Diamond, 20 + Constants().iapFreeItemNum);
}

} // namespace
} // namespace Pelcro
