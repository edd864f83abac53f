/*
 * Checks the shops of a running town: whom they admit, how stock, prices and sale amounts are
 * worked out, and how plots open and buildings grow. A test boots a save prepared in its lambda,
 * writes to a shop's record or models, and reads the derived values back at once, or after a wait
 * where an effect has to play out. Many expected values are computed from the data tables, so they
 * follow a change of balance.
 */
#include "shops/Shop.h"

#include "data/tables/OfferTables.h"
#include "data/tables/StaffTables.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shops/customers/AiData.h"
#include "shops/customers/Sale.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"
#include "town/rules/ShopRules.h"
#include "tutorial/Panel_Dialog.h"

namespace Pelcro {
namespace {

constexpr AiType kCustomer = AiType::WaveCustomer;

class ShopTest : public TownTest {
protected:
    static Shop& ShopAt(int index) { return *Hub().GetShopByIndex(index); }

    // Picks the first table row with the wanted starred skill, so some row must have it: the
    // result of the search is used unchecked. The shop keeps one manager id, so a second call
    // replaces the manager but leaves the stars of the earlier one as they were. The returned
    // record is the live one, and a test may go on to change it.
    static ManagerData& Appoint(const Shop& shop, NpcSkillType starredSkill, int stars)
    {
        const auto row = std::ranges::find(Direct_Data::DirectDataArray, starredSkill, &Direct_Property::SkillType);
        ManagerData& manager = *GetManagerData(row->id);
        manager.m_IsStudyNum = stars;
        shop.GetShopData().m_CurrentManager = row->id;
        return manager;
    }
};

TEST_F(ShopTest, AdmitsWhileThereIsRoomAndUnclaimedStock)
{
    Boot([] { OpenShops(0, 1); });
    Shop& shop = ShopAt(0);
    // Three customers fill a capacity of 3.7, as the fraction makes no extra place. With two
    // inside there is still room for one.
    shop.m_CapacityData->m_Capacity = 3.7f;
    shop.m_CustomerInside = 2;
    shop.m_ShoppingListCount = 0;
    shop.GetShopData().m_Inventory = 3;
    EXPECT_EQ(shop.CheckShopState(kCustomer), Shop::kAdmit);

    // The boss claims all that is left, and pays for all that it wanted.
    const Shopping::ShoppingList list = shop.m_ProductData->SaveShoppingList(4);
    EXPECT_EQ(list.m_GoodsCount, 3);
    EXPECT_EQ(list.m_TotalPrice, shop.m_ProductData->GetEarningPerPerson() * 4);
    // Two are inside and there is room for three, so it is the claimed stock that refuses here.
    EXPECT_EQ(shop.CheckShopState(kCustomer), Shop::kRefuse);

    shop.m_CustomerInside = 3;
    // Only refusals by a full shop count towards the popularity mark. Had the one above counted as
    // well, the mark would show one refusal early and the last pass of this loop would fail.
    for (int turnedAway = 0; turnedAway < Constants().aiNumPop; ++turnedAway) {
        EXPECT_FALSE(shop.isPopularityShow);
        EXPECT_EQ(shop.CheckShopState(kCustomer), Shop::kRefuse);
    }
    EXPECT_TRUE(shop.isPopularityShow);
}

TEST_F(ShopTest, TakesOneCarAtATimeBelowHalfStock)
{
    Boot([] { OpenShops(0, 1); });
    Shop& shop = ShopAt(0);
    shop.m_StorageData->m_Storage = 100;
    // Half of 100 is 50, and exactly half is not yet low enough for a car; 49 is.
    shop.GetShopData().m_Inventory = 50;
    EXPECT_EQ(shop.CheckShopState(AiType::SupplyCar), Shop::kRefuse);
    shop.GetShopData().m_Inventory = 49;
    EXPECT_EQ(shop.CheckShopState(AiType::SupplyCar), Shop::kAdmit);
    // The stock is still 49, so the car already inside is the only reason left to refuse.
    shop.SetSupplyCarInside(true);
    EXPECT_EQ(shop.CheckShopState(AiType::SupplyCar), Shop::kRefuse);
}

TEST_F(ShopTest, TheFullestStockRefusesACarAndTheEmptiestTakesAllOfIt)
{
    Boot([] { OpenShops(0, 1); });
    Shop& shop = ShopAt(0);
    // At the limits of int the plain sums overflow: doubling this stock, adding 5 to it, or taking
    // the lowest stock from the storage size. Supply returns what the car keeps, so 5 means
    // nothing was taken and 0 means all was.
    shop.GetShopData().m_Inventory = std::numeric_limits<int>::max();
    EXPECT_EQ(shop.CheckShopState(AiType::SupplyCar), Shop::kRefuse);
    EXPECT_EQ(shop.Supply(5), 5);
    shop.GetShopData().m_Inventory = std::numeric_limits<int>::min();
    EXPECT_EQ(shop.Supply(5), 0);
}

TEST_F(ShopTest, ARestockFillsTheStorageAndNeverLowersTheStock)
{
    Boot([] { OpenShops(0, 2); });
    Shop& shop = ShopAt(0);
    Observable<int>& stock = shop.GetShopData().m_Inventory;
    const int room = shop.m_StorageData->m_Storage;
    // Room for 10 out of a load of 30 leaves 20 in the car.
    stock = room - 10;
    EXPECT_EQ(shop.Supply(30), 20);
    EXPECT_EQ(stock, room);

    // With 25 units too many the room comes out as -25. It must count as none: the car keeps its
    // 5, not 30, and the restock below must not cut the stock down to the storage size.
    stock = room + 25;
    EXPECT_EQ(shop.Supply(5), 5);
    ShopAt(1).GetShopData().m_Inventory = 1;
    ShopAt(2).GetShopData().m_Inventory = 1;
    Hub().AdSupply();
    EXPECT_EQ(stock, room + 25);
    EXPECT_EQ(ShopAt(1).GetShopData().m_Inventory, ShopAt(1).m_StorageData->m_Storage.Get());
    EXPECT_EQ(ShopAt(2).GetShopData().m_Inventory, 1) << "it is not built yet";
}

TEST_F(ShopTest, EveryUnitCostsTheSumOfTheGoodsOnSale)
{
    Boot([] { OpenShops(0, 1); });
    const Shop& shop = ShopAt(0);
    GoodsData& finished = shop.GetShopData().m_Goods.At(0);
    GoodsData& fresh = shop.GetShopData().m_Goods.At(1);
    // At the top rank a good adds its goldTxt percent to the earnings of the whole sale, not just
    // to its own price.
    finished.m_GoodsId = GoodsDictionaryProperty::kTopRank;
    fresh.OneStatrUp();
    const ManagerData& manager = Appoint(shop, NpcSkillType::AddShopNum, 2);

    // The manager's extra units are read from the table by stars, so two stars take entry 2. They
    // join the units of both goods, and each unit is then charged the sum of both prices. With
    // prices 3 and 5, 4 units and a goldTxt of 50, a sale brings 8 * 4 * 1.5 = 48.
    const int units = finished.Row().consumer + fresh.Row().consumer + static_cast<int>(manager.Row().AddShopNum[2]);
    const double price = (finished.Price(GoodsData::kWithManager) + fresh.Price(GoodsData::kWithManager)).ToDouble();
    EXPECT_EQ(shop.m_ProductData->SalesCount(), units);
    EXPECT_NEAR(shop.m_ProductData->GetEarningPerPerson().ToDouble(),
                price * units * (100 + finished.Row().goldTxt) / 100, 0.01);
}

TEST_F(ShopTest, ACriticalSaleAndTheBoostsMultiplyAndTheShopsBonusNeedsABoost)
{
    Boot([] { OpenShops(0, 2); });
    Shop& shop = ShopAt(0);
    const Shopping::ShoppingList list{.m_GoodsCount = 1, .m_TotalPrice = 1000};
    // Each call rings the sale up anew, so the amount follows whatever manager and boosts are in
    // force at that moment.
    const auto amount = [&] { return RingUp(shop, list).amount.ToFloat(); };
    const auto factor = [](int id) { return GoldX2_Data::GetGoldX2_DataByID(id)->resultBf; };
    const float bonus = DataMgr::GetShopBonus();
    // A bonus of zero would let the next check pass without showing that the bonus is left out
    // while no boost runs.
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(amount(), 1000);

    ManagerData& manager = Appoint(shop, NpcSkillType::CritSkill, 0);
    // Above 100 the critical sale is taken as certain, which keeps the amounts below repeatable.
    manager.cur_Crit = 101;
    // critDamage is a percentage, so the sale of 1000 becomes 1000 * critDamage / 100. A value of
    // 150 gives 1500.
    const float critical = 10.0f * manager.Row().critDamage;
    EXPECT_TRUE(RingUp(shop, list).critical);
    EXPECT_FLOAT_EQ(amount(), critical);

    CDMgr::AddCDLength(TimerName::kVideoBoost, 60);
    EXPECT_NEAR(amount(), critical * (factor(0) + bonus), 0.01);
    CDMgr::AddCDLength(TimerName::kDoubleIncome, 60);
    // The boosts multiply each other, and the bonus is added once to their product. With factors 3
    // and 2, a bonus of 0.5 and a critical amount of 1500, that is 1500 * (6 + 0.5) = 9750.
    EXPECT_NEAR(amount(), critical * (factor(1) * factor(0) + bonus), 0.01);
}

TEST_F(ShopTest, IceCreamStallsLowerThePriceOfLevels)
{
    Boot([] { OpenShops(0, 1); });
    const Shop& shop = ShopAt(0);
    CurrentTown().Ornamental.m_Icecream = 2;
    const double share = 1 - CurrentTown().Ornamental.GetBuffValue(OrnamentalType::Icecream);
    ASSERT_LT(share, 1);
    // The tolerance of 1 covers rounding: the table price loses its fraction before the share is
    // applied, the shop's own price after it.
    EXPECT_NEAR(shop.m_CapacityData->m_LevelUpCost.ToInt(), CapacityPriceAt(0, 0).ToInt() * share, 1);
    EXPECT_NEAR(shop.m_StorageData->m_LevelUpCost.ToInt(), StoragePriceAt(0, 0).ToInt() * share, 1);
}

TEST_F(ShopTest, ManagersAndResearchReachTheModels)
{
    Boot([] {
        OpenShops(0, 1);
        CurrentTown().Shops.At(0).m_Capacity = 4;
    });
    const Shop& shop = ShopAt(0);
    const float seats = shop.m_CapacityData->m_Capacity;
    const float baseTime = shop.m_ShopProperty->timeBase;
    // The capacity saved above adds 2 to the base service time.
    EXPECT_FLOAT_EQ(shop.m_ServiceData->m_TimeSpend, baseTime + 2);

    const auto research =
        std::ranges::find(Science_Data::ScienceDataArray, ResearchKind::ServiceTime, &Science_Property::addType);
    Player().Sciences.GetOrAdd(research->id, research->id).m_IsCom = true;
    SciensTotalAttInfo();
    // Research takes its percentage from the base time alone, while the manager below takes his
    // from the base plus 2. With a base of 10, research of 10 and a manager of 20 percent, the
    // time goes from 12 to 11 and then to 11 - 2.4 = 8.6.
    const float researched = baseTime + 2 - baseTime * std::stof(research->property) / 100;
    EXPECT_FLOAT_EQ(shop.m_ServiceData->m_TimeSpend, researched);

    const float percent = Appoint(shop, NpcSkillType::subServeCD, 0).GetServeCD();
    EXPECT_FLOAT_EQ(shop.m_ServiceData->m_TimeSpend, researched - (baseTime + 2) * percent / 100);
    const float extraSeats = Appoint(shop, NpcSkillType::AddShopCapacity, 3).Row().AddShopCapacity[3];
    EXPECT_FLOAT_EQ(shop.m_CapacityData->m_Capacity, seats + extraSeats);

    // Without a manager his seats go at once, but the research stays in force.
    shop.GetShopData().m_CurrentManager = kNoId;
    EXPECT_FLOAT_EQ(shop.m_CapacityData->m_Capacity, seats);
    EXPECT_FLOAT_EQ(shop.m_ServiceData->m_TimeSpend, researched);
}

TEST_F(ShopTest, ItsMinutesGoOnFromTheSavedClock)
{
    Boot([] {
        OpenShops(0, 1);
        // The minute closes at 180, five seconds after this saved time. A clock that began again
        // from zero would not get there within the wait of 6.
        CurrentTown().Shops.At(0).m_ShopTime = 175;
    });
    const ShopData& record = ShopAt(0).GetShopData();
    ShopAt(0).Income(Decimal::Parse("1000000.9"));
    game->WaitUntil([&record] { return !record.m_EarnPerMinutes.empty(); }, 6);
    EXPECT_EQ(record.m_ShopTime, 180);
    EXPECT_GE(record.m_EarnPerMinutes[0], 1000000);
    EXPECT_EQ(record.m_CurrentMinuteEarn, 0);
}

TEST_F(ShopTest, SmilesReadyAPlotAndOpenTheNext)
{
    Boot([] { OpenShops(0, 1); });
    Shop& plot = ShopAt(1);
    const Observable<int>& smiles = plot.GetShopData().m_LandUnlockSmile;
    // The count is already zero and must not go below it. The smile takes effect over time, hence
    // the wait for the dialog before the check.
    plot.SmileIncreaseEffect(-1);
    game->WaitUntil(UIMgr::UIOpened<Panel_Dialog>, 3);
    EXPECT_EQ(smiles, 0);
    EXPECT_EQ(ShopAt(2).State(), LandState::Locked);

    // Filling this plot moves only its direct neighbour on, from Locked to CollectingSmiles; the
    // plot after that stays Locked.
    plot.SmileIncreaseEffect(plot.m_UnlockSmile);
    game->WaitUntil([&plot] { return plot.State() == LandState::ReadyToBuild; }, 3);
    EXPECT_EQ(ShopAt(2).State(), LandState::CollectingSmiles);
    EXPECT_EQ(ShopAt(3).State(), LandState::Locked);

    // One coin short is refused, and the exact price is accepted and leaves nothing.
    CurrentTown().Gold = plot.m_ShopProperty->price - 1;
    plot.UnlockShop();
    EXPECT_FALSE(plot.IsOpen());
    CurrentTown().Gold += 1;
    plot.UnlockShop();
    EXPECT_TRUE(plot.IsOpen());
    EXPECT_EQ(CurrentTown().Gold, 0);

    CurrentTown().Gold = plot.m_ShopProperty->price;
    plot.UnlockShop();
    EXPECT_EQ(CurrentTown().Gold, plot.m_ShopProperty->price) << "an open shop is paid for again";
}

TEST_F(ShopTest, SmilesNearTheLimitStopThereAndReadyThePlot)
{
    Boot([] { OpenShops(0, 1); });
    Shop& next = ShopAt(2);
    // Written while this plot is still Locked. Completing plot 1 opens it for smiles, and the
    // count it already holds is kept.
    next.GetShopData().m_LandUnlockSmile = std::numeric_limits<int>::max() - 1;
    ShopAt(1).SmileIncreaseEffect(ShopAt(1).m_UnlockSmile);
    game->WaitUntil([&next] { return next.State() == LandState::CollectingSmiles; }, 3);

    // Adding 5 to a count one below the limit would overflow int, so the sum has to stop at the
    // limit.
    next.SmileIncreaseEffect(5);
    game->WaitUntil([&next] { return next.State() == LandState::ReadyToBuild; }, 3);
    EXPECT_EQ(next.GetShopData().m_LandUnlockSmile, std::numeric_limits<int>::max());
}

TEST_F(ShopTest, TheBuildingGrowsWithItsCapacity)
{
    Boot([] {
        OpenShops(0, 1);
        // The table's image list holds the capacity levels at which the building changes its look,
        // so this save starts exactly at the second look.
        CurrentTown().Shops.At(0).m_Capacity = ShopLevelUp_Data::GetShopLevelUp_DataByID(0)->image[1];
    });
    Shop& shop = ShopAt(0);
    const auto shows = [&shop](int look) {
        return shop.Sprite_Building->GetSprite() == SpriteMgr::GetBuildingLevelSpriteById(0, look);
    };
    EXPECT_TRUE(shows(1));
    EXPECT_FALSE(shop.CanShowBuildEffect());

    while (!shop.m_CapacityData->LevelMax())
        shop.m_CapacityData->LevelUp();
    // Raising the level alone leaves the old picture up. The build effect is what changes it, and
    // it takes time to play.
    EXPECT_TRUE(shows(1));
    shop.PlayBuildEffect(false);
    game->Wait(3);
    EXPECT_TRUE(shows(shop.m_ShopProperty->image.Count() - 1));
    EXPECT_TRUE(shop.Object().Find("ShopMaxEffect")->IsActive());
    EXPECT_FALSE(shop.CanShowBuildEffect());
}

TEST_F(ShopTest, TheHintIsTheCheapestUpgradeThatCanBePaid)
{
    Boot([] {
        OpenShops(0, 2);
        Player().Level = 2;
    });
    CurrentTown().Gold = 0;
    APPStaticFunction::m_ShopList();
    EXPECT_EQ(APPStaticFunction::shopIds, kNoId) << "the goods on sale are paid for already";

    CurrentTown().Gold = 1;
    // Both upgrades cost exactly the one coin the town has, and the tie goes to the later shop.
    ShopAt(0).m_CapacityData->m_LevelUpCost = ShopAt(1).m_CapacityData->m_LevelUpCost = 1;
    APPStaticFunction::m_ShopList();
    EXPECT_EQ(APPStaticFunction::shopIds, 1);
    // With nothing else changed, each call turns the hint over: shown, hidden, shown again.
    for (const bool shown : {true, false, true}) {
        ShopAt(1).UpdateDetection();
        EXPECT_EQ(ShopAt(1).m_LevelupHint->IsActive(), shown);
    }
}

// The marker of an upgrade and the double gold stand on a shop's own roof, one above the other: its other shoulder lies
// under the sign of the next shop down the street.
TEST_F(ShopTest, TheMarksOnAShopCoverNoShopsSignNorEachOther)
{
    Boot([] {
        for (int town = 0; town < kTownCount; ++town) {
            GetMapdataById(town)->Status = TownStatus::Entered;
            OpenShops(town, 8);
        }
    });
    // Where a mark reaches as it bobs or pulses.
    const auto reach = [](const Shop& shop, const char* name, Vec2 growth) {
        // The growth is a share of the picture's size added on every side, so 0.05 makes it 1.1
        // times as wide and as high. Marks are measured whether or not they are showing.
        const SceneObject& mark = *shop.Object().Find(name);
        const Rect picture = mark.Get<SpriteRenderer>()->LocalBounds();
        const Vec2 place = mark.WorldPosition();
        return Rect{picture.min + place - growth * picture.Size(), picture.max + place + growth * picture.Size()};
    };
    for (int town = 0; town < kTownCount; ++town) {
        GoTo(town);
        game->Wait(1);
        // The signs of the whole street are gathered first, because a mark may cover a neighbour's
        // sign as well as its own shop's.
        std::vector<std::pair<std::string, Rect>> signs;
        for (const Ref<Shop>& shop : Hub().m_ShopList) {
            for (const Ref<SceneObject>& part : shop->Object().Find("m_ShopInfo/shopNum_Obj")->Children()) {
                if (part->IsActive() && !part->WorldRect().IsEmpty())
                    signs.emplace_back(shop->Object().Name(), part->WorldRect());
            }
        }
        for (const Ref<Shop>& shop : Hub().m_ShopList) {
            const std::string& name = shop->Object().Name();
            Rect upgrade = reach(*shop, "m_LevelupHint", {0, 0});
            // This mark bobs in one direction only, so just its top edge is moved.
            upgrade.max.y += 0.14f;
            const Rect doubleGold = reach(*shop, "Sprite_Goldx2", {0.05f, 0.05f});
            EXPECT_FALSE(upgrade.Overlaps(doubleGold)) << "in town " << town << ", on " << name;
            for (const auto& [owner, sign] : signs) {
                EXPECT_FALSE(upgrade.Overlaps(sign))
                    << "in town " << town << ", " << name << "'s upgrade covers " << owner;
                EXPECT_FALSE(doubleGold.Overlaps(sign))
                    << "in town " << town << ", " << name << "'s gold covers " << owner;
            }
        }
    }
}

} // namespace
} // namespace Pelcro
