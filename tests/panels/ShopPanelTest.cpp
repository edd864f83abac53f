/*
 * Plays the shop panel and the popups around it, and checks purse, stock and labels against the
 * tables. Most tests begin with OpenBakery, which boots a town with its first shop open and the
 * shelves empty, then shows the panel. They tap buttons by path or write to the shared town and
 * player data directly. After such a write the game usually gets a step, so that the panel can
 * catch up before it is read.
 */
#include "ads/store/Panel_DiamondConfirm.h"
#include "data/tables/OfferTables.h"
#include "data/tables/StaffTables.h"
#include "data/tables/TaskTables.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/shop/Panel_Shop.h"
#include "panels/shop/Panel_Supply.h"
#include "panels/shop/goods/Panel_GoodsConfirm.h"
#include "panels/shop/sections/Product.h"
#include "panels/town/Panel_Plant.h"
#include "playtest/Labels.h"
#include "playtest/Objects.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

using playtest::FindObject;
using playtest::LabelText;

// Holds the bakery's set-up and short ways to its data. Bakery and Row give references to the live
// data, not copies, so what a test writes through them is what the game reads.
class ShopPanelTest : public TownTest {
protected:
    // The shelves are empty, so that no sale disturbs the purse.
    void OpenBakery(const BigInt& gold, const Action& prepare = {})
    {
        // The caller's own preparation comes last, so it can override the stock and the gold, and
        // it is done before the panel is loaded.
        Boot([&] {
            OpenShops(0, 1);
            Bakery().m_Inventory = 0;
            CurrentTown().Gold = gold;
            if (prepare)
                prepare();
        });
        Reopen();
    }
    static void Reopen() { UIMgr::ShowPanel<Panel_Shop>()->LoadShopData(Hub().GetShopById(0)); }

    static ShopData& Bakery() { return CurrentTown().Shops.At(0); }
    static GoodsDictionaryProperty& Row(int id)
    {
        // The table hands out constant rows; the cast lets a test change one in place. The change
        // holds for whatever else reads that row.
        return const_cast<GoodsDictionaryProperty&>(*GetGoodsDictionaryData(0)->GetGoodsDictionaryDataByID(id));
    }
    static bool IsShown(std::string_view path) { return FindObject(path).IsActiveInHierarchy(); }
};

TEST_F(ShopPanelTest, RaisingGoodsPaysTheNextRowAndCountsForTheDailyTask)
{
    OpenBakery(0);
    // One short of the price, so the single coin added below is what makes the button work. The
    // purse must then end at exactly 0.
    CurrentTown().Gold = Row(1).pointCost - 1;
    game->Step();
    EXPECT_FALSE(FindObject("ProductLevelUpBtn").Get<Button>()->IsInteractable());
    EXPECT_FALSE(IsShown("Slot0/tips_Img"));

    CurrentTown().Gold += 1;
    game->Step();
    EXPECT_TRUE(IsShown("Slot0/tips_Img"));
    game->Tap("ProductLevelUpBtn");
    EXPECT_EQ(CurrentTown().Gold, 0);
    EXPECT_EQ(LabelText("Slot0/LevelText"), "2");
    EXPECT_EQ(Hub().GetTaskDayNumId(DailyCounter::kGoodsRaised), 1);

    // Unlocking costs the slot's own first row, and leaves it there.
    const GoodsData& second = Bakery().m_Goods.At(1);
    CurrentTown().Gold = second.Row().pointCost;
    game->Tap("Slot1");
    game->Tap("ProductLevelUpBtn");
    EXPECT_EQ(CurrentTown().Gold, 0);
    EXPECT_TRUE(second.IsUnlocked() && second.Row().IsFirst());
    // Unlocking is paid for but is not a raise, so the daily count stays at the 1 from the first
    // slot.
    EXPECT_EQ(Hub().GetTaskDayNumId(DailyCounter::kGoodsRaised), 1);
}

TEST_F(ShopPanelTest, GoodsPricedInResearchPointsAreRefused)
{
    OpenBakery(1000000, [] { Row(1).pointCostType = GoodsCurrency::Research; });
    game->Tap("Slot0");
    // The handler is called directly, so the refusal is tested in the handler itself and does not
    // depend on the state of the button.
    UIMgr::GetUI<Panel_Shop>()->m_Product->OnClickGoodsLVUpBtn();
    EXPECT_EQ(Bakery().m_Goods.At(0).m_GoodsId, 0);
}

TEST_F(ShopPanelTest, TheStorageGainLeavesTheManagerOut)
{
    OpenBakery(BigInt::Pow(10, 12), [] {
        // A manager whose skill adds storage is put in charge, so a gain that included the skill
        // would differ from the plain table values. The search must find such a manager, as its
        // result is used unchecked.
        const auto& managers = Direct_Data::DirectDataArray;
        Bakery().m_CurrentManager =
            std::ranges::find(managers, NpcSkillType::AddShopStorageCap, &Direct_Property::SkillType)->id;
    });
    const int top = Hub().GetShopById(0)->m_ShopProperty->storageMax;
    for (int level = 0; level < top; ++level) {
        // The label must show the step between two levels: if StorageAt gives 50 and then 60, it
        // reads "+10 stock".
        EXPECT_EQ(LabelText("m_Storage/Detail"), Format("+{0} stock", StorageAt(0, level + 1) - StorageAt(0, level)));
        const BigInt before = CurrentTown().Gold;
        game->Tap("m_Storage/Upgrade");
        EXPECT_EQ(before - CurrentTown().Gold, StoragePriceAt(0, level));
    }
    game->Step();
    EXPECT_EQ(Bakery().m_Storage, top);
    EXPECT_TRUE(IsShown("m_Storage/MaxObj"));
    EXPECT_FALSE(IsShown("m_Storage/Upgrade"));
}

TEST_F(ShopPanelTest, APanelReopenedAtOnceKeepsItsPicturesAndPaysOnce)
{
    OpenBakery(1000000);
    game->Tap("Panel_Shop/Close_Btn");
    EXPECT_FALSE(Hub().ShopPanelShowing);
    // Reopened without a pause, so the closing may still be under way. The wait that follows gives
    // anything it left behind time to do harm.
    Reopen();
    game->Wait(2);
    EXPECT_GT(FindObject("Slot0/SlotImage_Img").Get<Image>()->GetSprite()->Decode().width, 0);
    game->Tap("m_Capacity/Upgrade");
    // One tap must raise the level by one. A button connected twice by the two openings would give
    // 2.
    EXPECT_EQ(Bakery().m_Capacity, 1);
}

TEST_F(ShopPanelTest, HidingDuringAGuidesPauseEndsTheClickBlock)
{
    OpenBakery(0);
    TutorialMgr& tutorial = TutorialMgr::Instance();
    Player().Tutorial = true;
    TutorialMgr::IsDone(TutorialSteps::kCapacity) = false;
    tutorial.m_CurrentTutorialStep = TutorialSteps::kCapacity;
    TutorialMgr::IsDone(TutorialSteps::kCapacity) = false;
    tutorial.m_OnTutorial = true;
    UIMgr::GetUI<Panel_Shop>()->OnGuide();
    // Confirms that the guide has really blocked clicks, since the check after hiding would pass
    // without that too. A block left behind would outlast the panel.
    ASSERT_TRUE(UIPanelManager::Instance().m_BlockClick);
    UIMgr::HideUI<Panel_Shop>();
    EXPECT_FALSE(UIPanelManager::Instance().m_BlockClick);
}

TEST_F(ShopPanelTest, RestocksForDiamondsAndByThePerk)
{
    OpenBakery(0, [] { Player().Diamond = Constants().supplyDiamondCost; });
    const int room = Hub().GetShopById(0)->m_StorageData->m_Storage;
    game->Tap("Supply_Btn");
    game->Tap("Panel_Supply/Confirm_Btn");
    // The diamonds buy a third of the storage, rounded down: a storage of 100 gives 33.
    EXPECT_EQ(Bakery().m_Inventory, room / 3);
    EXPECT_EQ(Player().Diamond, 0);

    Player().AdsFree = true;
    CDMgr::OnTimesCDZero(TimerName::AdFreePerk(Perk::kRestockShop));
    game->Wait(3);
    game->Tap("Supply_Btn");
    game->Tap("AdsFreeWatchVideo_Btn");
    // The perk fills the shelves to the top, unlike the diamonds, and it counts as one advertised
    // supply.
    EXPECT_EQ(Bakery().m_Inventory, room);
    EXPECT_EQ(Bakery().m_AdsSupplyTimes, 1);

    game->Wait(3);
    game->Tap("Supply_Btn");
    EXPECT_TRUE(IsShown("Panel_Supply/AdsFreeCD_Obj"));
    EXPECT_FALSE(FindObject("Panel_Supply/WatchVideo_Btn").Get<Button>()->IsUsable());
}

TEST_F(ShopPanelTest, TooFewDiamondsBuyNoStockAndBringUpTheStoreOnceItIsOpen)
{
    OpenBakery(0, [] { Player().Diamond = Constants().supplyDiamondCost - 1; });
    game->Tap("Supply_Btn");
    game->Tap("Panel_Supply/Confirm_Btn");
    EXPECT_FALSE(UIMgr::UIOpened<Panel_DiamondConfirm>());

    while (!APPStaticFunction::IAPDiamondEntrance())
        ++Player().Level;
    // Set once more after the climb, so that diamonds which the new levels may have brought cannot
    // cover the price.
    Player().Diamond = Constants().supplyDiamondCost - 1;
    // The click is sent to the button itself, so nothing that might lie over it after the climb
    // can catch the tap.
    FindObject("Panel_Supply/Confirm_Btn").Get<Button>()->Clicked.Emit();
    EXPECT_TRUE(UIMgr::UIOpened<Panel_DiamondConfirm>());
    EXPECT_EQ(Bakery().m_Inventory, 0);
}

TEST_F(ShopPanelTest, NothingIsTakenForARestockThatDoesNotFitAndThePopupShowsWhatDid)
{
    OpenBakery(0, [] { Player().Diamond = 2 * Constants().supplyDiamondCost; });
    const int price = Constants().supplyDiamondCost;
    const int room = Hub().GetShopById(0)->m_StorageData->m_Storage;
    const std::string perk = TimerName::AdFreePerk(Perk::kRestockShop);
    Bakery().m_Inventory = room;
    game->Tap("Supply_Btn");
    game->Step();
    game->Tap("Panel_Supply/Confirm_Btn");
    EXPECT_EQ(Player().Diamond, 2 * price);
    EXPECT_EQ(LabelText("Panel_Supply/Dialog_Text"), LanguageMgr::GetTranstion("30#7"));

    Player().AdsFree = true;
    CDMgr::OnTimesCDZero(perk);
    game->Step();
    game->Tap("Panel_Supply/AdsFreeWatchVideo_Btn");
    // The perk's timer must not have started: a restock that adds nothing may not use the perk up.
    EXPECT_FALSE(CDMgr::IsRunning(perk));
    EXPECT_TRUE(UIMgr::UIOpened<Panel_Supply>());

    // A little room is filled, and the popup says how little.
    Player().AdsFree = false;
    // Room for 2 is less than the third that the diamonds would buy. The full price is still
    // taken, 2 * price - price, and the popup must say "+2".
    Bakery().m_Inventory = room - 2;
    game->Step();
    EXPECT_EQ(LabelText("Panel_Supply/Dialog_Text"), LanguageMgr::GetTranstion("30#2"));
    game->Tap("Panel_Supply/Confirm_Btn");
    EXPECT_EQ(Bakery().m_Inventory, room);
    EXPECT_EQ(Player().Diamond, price);
    game->Wait(0.5);
    EXPECT_EQ(LabelText("IsAwardShow/Num_Text"), "+2");
}

TEST_F(ShopPanelTest, TheRestockButtonsPromiseWhatFitsAndGreyOnFullShelvesWhileThePanelIsOpen)
{
    OpenBakery(0, [] { Player().Diamond = 2 * Constants().supplyDiamondCost; });
    const int storage = Hub().GetShopById(0)->m_StorageData->m_Storage;
    const auto usable = [](std::string_view button) {
        return FindObject(Format("Panel_Supply/{0}", button)).Get<Button>()->IsUsable();
    };
    game->Tap("Supply_Btn");

    // Customers buy and the perk comes and goes while the panel is open.
    const std::tuple<int, bool, std::string_view> cases[] = {
        {storage, false, "full"},
        {storage - 2, false, "two fit"},
        {storage / 3, false, "more than a third fits"},
        {storage, true, "full, with the perk ready"},
        {storage - 2, true, "two fit, with the perk ready"},
        {storage, false, "full, with the perk gone"},
    };
    // The cases run in one and the same open panel, so each also checks that the buttons let go of
    // the state before it, such as the perk coming and going.
    for (const auto& [stock, perk, shelves] : cases) {
        Bakery().m_Inventory = stock;
        Player().AdsFree = perk;
        CDMgr::OnTimesCDZero(TimerName::AdFreePerk(Perk::kRestockShop));
        game->Step();
        const int room = storage - Bakery().m_Inventory;
        if (perk) {
            EXPECT_EQ(usable("AdsFreeWatchVideo_Btn"), room > 0) << shelves;
            // With the perk ready its own button is the one that counts, so the diamond and video
            // labels are not looked at.
            continue;
        }
        // With a storage of 90, a stock of 88 leaves room for 2 and both labels read "+2". A stock
        // of 30 leaves 60, so the diamonds offer "+30" and the video "+60".
        EXPECT_EQ(LabelText("Panel_Supply/AddCount_Text"), Format("+{0}", std::min(storage / 3, room))) << shelves;
        EXPECT_EQ(LabelText("Panel_Supply/WatchVideo_Text"), Format("+{0}", room)) << shelves;
        EXPECT_EQ(usable("Confirm_Btn"), room > 0) << shelves;
        EXPECT_EQ(usable("WatchVideo_Btn"), room > 0) << shelves;
    }

    // What the button says is what comes.
    Bakery().m_Inventory = storage - 2;
    game->Step();
    // Read before the tap, because the purchase changes the room and with it the label.
    const std::string promised = LabelText("Panel_Supply/AddCount_Text");
    const int before = Bakery().m_Inventory;
    game->Tap("Panel_Supply/Confirm_Btn");
    EXPECT_EQ(Format("+{0}", Bakery().m_Inventory - before), promised);
    game->Wait(0.5);
    EXPECT_EQ(LabelText("IsAwardShow/Num_Text"), promised);
}

TEST_F(ShopPanelTest, AQuestsHandPointsAtItsButtonUntilThePanelCloses)
{
    Boot([] { OpenShops(0, 1); });
    const std::tuple<TaskType, std::string, std::string> cases[] = {
        {TaskType::商品升级, "Panel_Shop", "ProductLevelUpBtn"},
        {TaskType::店长招聘, "Panel_Shop", "NoManager_Btn"},
        {TaskType::提升火车等级, "Panel_Station", "NumberUpgrade_Btn"},
        {TaskType::提升火车站等级, "Panel_Station", "RateUpgade_Btn"},
    };
    TutorialMgr& tutorial = TutorialMgr::Instance();
    for (const auto& [type, panel, button] : cases) {
        // Takes the first task of the type. The table must hold one, as the result of the search
        // is used unchecked.
        tutorial.StartQuest(
            std::ranges::find(TaskText_Data::TaskTextDataArray, type, &TaskText_Property::taskType)->id);
        game->Wait(1.5);
        game->Tap("m_CenterBtn");
        game->Wait(0.5);
        EXPECT_TRUE(FindObject(Format("{0}/{1}", panel, button)).Find("Hand")) << button;
        game->Tap(panel + "/Close_Btn");
        // Closing the panel must end the quest's guidance, or the next quest would start with the
        // old one still set.
        EXPECT_EQ(tutorial.m_QuestType, TutorialMgr::kNoQuest) << button;
        // Waits out the hand's own time, so that the next case does not meet the hand of this one.
        game->Wait(Constants().guideHandTime);
    }
}

TEST_F(ShopPanelTest, AChangeOfTownUnderThePanelLeavesNothingOfItBehind)
{
    OpenBakery(1000000);
    for (int level = 0; level < 3; ++level)
        game->Tap("m_Capacity/Upgrade");
    GoTo(1);
    game->Wait(3);
    // Both the panel and the hub's own flag are checked, since a flag left set would tell the new
    // town that a shop is open.
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Shop>() || Hub().ShopPanelShowing);
    GoTo(0);
    Reopen();
    // The levels on the label count from 1, so three upgrades give 4. The reopened panel has to
    // read this from the town's data again.
    EXPECT_EQ(LabelText("m_Capacity/Level"), "LV.4/10");
}

TEST_F(ShopPanelTest, TheFactoryTakesThePanelsPlaceOnceItIsUnlocked)
{
    OpenBakery(0, [] { Player().Level = Constants().factoryUnlockLevel; });
    game->Tap("Factory_Btn");
    EXPECT_TRUE(UIMgr::UIOpened<Panel_Plant>());
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Shop>());
    // The factory replaces the panel instead of covering it, so the hub's flag must fall as it
    // does on an ordinary close.
    EXPECT_FALSE(Hub().ShopPanelShowing);
}

TEST_F(ShopPanelTest, ConfirmingGoodsRunsItsAction)
{
    Boot();
    bool confirmed = false;
    // The action is set on the panel after it is shown and is looked up when the button is tapped.
    // It refers to a local of this test, so it must run before the test ends.
    UIMgr::ShowPanel<Panel_GoodsConfirm>()->ConfirmAction = [&confirmed] { confirmed = true; };
    game->Tap("Panel_GoodsConfirm/Confirm_Btn");
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_GoodsConfirm>());
}

} // namespace
} // namespace Pelcro
