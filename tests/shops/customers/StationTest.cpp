/*
 * Changes the town's data or buys upgrades, lets the game run on, and checks what the station, the
 * train and a shop's sign then show. Scene objects are found by name, so the tests depend on the
 * names in the layouts. Both suite names stand for the same fixture; they only sort the results.
 */
#include "shops/station/Station.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/assets/SpriteMgr.h"
#include "panels/shop/UI_ShopInfo.h"
#include "playtest/Labels.h"
#include "shops/customers/CustomersFixture.h"
#include "town/world/Railway.h"

namespace Pelcro {
namespace {

using StationTest = CustomersFixture;
using ShopSign = CustomersFixture;

TEST_F(StationTest, SellsItsUpgradesAndIsRebuiltOnceThePanelCloses)
{
    Boot();
    MapData& town = CurrentTown();
    const Ref<SpriteRenderer> building = Hub().m_Station->Sprite_Station;
    const SpritePtr oldLook = building->GetSprite();
    // One short of the price, so the tap below must leave the level at 1.
    town.Gold = Station::StationPrice() - 1;
    game->Tap("m_Station");
    game->Wait(1);
    game->Tap("Panel_Station/RateUpgade_Btn");
    EXPECT_EQ(town.StationLevel, 1);

    // Each round grants exactly the current price, so a purse of 0 proves the charge. The
    // assertion is fatal because a purchase that failed would leave the level below its limit and
    // the loop without an end.
    while (!Station::IsStationMax()) {
        town.Gold = Station::StationPrice();
        game->Step();
        game->Tap("Panel_Station/RateUpgade_Btn");
        ASSERT_EQ(town.Gold, 0);
    }
    EXPECT_EQ(playtest::LabelText("Panel_Station/RateLevel_Text"), "LV.MAX");
    // The building keeps its old sprite while the panel is open, though the level is already at
    // its limit.
    EXPECT_EQ(building->GetSprite(), oldLook);
    game->Tap("Panel_Station/Close_Btn");
    game->Wait(1);
    EXPECT_EQ(building->GetSprite(), SpriteMgr::GetStationSpriteById(0, Station::CurrentView()));
}

TEST_F(StationTest, HintsOnlyWithGoldToSpareAndContentCustomers)
{
    Boot();
    MapData& town = CurrentTown();
    // Fills the whole list of ratings with one verdict, then reads the bar after half a second.
    const auto hints = [&](const BigInt& gold, bool content) {
        town.Gold = gold;
        town.favorableRate.assign(Constants().favorableRateMax, content);
        game->Wait(0.5);
        return Hub().m_Station->Object().Find("stationbar")->IsActive();
    };
    // The cheaper upgrade sets the threshold, and gold must exceed it: the exact price gives no
    // hint, one more does.
    const BigInt price = std::min(Station::StationPrice(), Station::TrainPrice());
    EXPECT_FALSE(hints(price, true));
    EXPECT_TRUE(hints(price + 1, true));
    EXPECT_FALSE(hints(price + 1, false));
    town.StationLevel = Station_Data::StationDataArray.Count();
    EXPECT_FALSE(hints(Station::TrainPrice() + 1, true));
}

TEST_F(StationTest, TheTrainGrowsWithoutGapsAndKeepsItsVanLast)
{
    Boot();
    const SceneObject& train = *Hub().m_Railway->Object().Find("Root_Train");
    while (!Station::IsTrainMax())
        ++CurrentTown().TrainLevel;

    // Sorted by drawing order. Two pieces with the same order would share an entry and fail the
    // count below.
    std::map<int, Vec2> byOrder;
    for (const Ref<SpriteRenderer>& piece : train.GetAllInChildren<SpriteRenderer>())
        byOrder[piece->Order()] = piece->Object().Position();
    ASSERT_EQ(std::ssize(byOrder), 3 + Train_Data::TrainDataArray.back().view);
    float place = 0;
    // Piece n must stand at n times the position of child 1: with that child at (2, 1), the places
    // are (0, 0), (2, 1), (4, 2) and so on.
    for (const auto& [order, position] : byOrder)
        EXPECT_LT(Distance(position, train.Child(1).Position() * place++), 0.01f);
    EXPECT_EQ(byOrder.rbegin()->second, train.Child(2).Position());
}

TEST_F(ShopSign, FollowsTheSeatsAndTheStockAndCallsAFullShopPopularForAWhile)
{
    BootQuiet({1});
    game->Wait(2);
    Shop& shop = ShopAt(1);
    SceneObject& sign = shop.m_ShopInfo->Object();
    // Writes one mark for each active seat, 'x' if its first child is active and '-' if not.
    const auto seats = [&] {
        game->Step();
        std::string marks;
        for (const Ref<SceneObject>& seat : sign.Find("CapShopRoot")->Children())
            if (seat->IsActive())
                marks += seat->Child(0).IsActive() ? 'x' : '-';
        return marks;
    };
    shop.m_CustomerInside = 3;
    shop.m_CapacityData->m_Capacity = 5;
    EXPECT_EQ(seats(), "xxx--");
    // With three customers inside and two seats, the marks stop at the seats.
    shop.m_CapacityData->m_Capacity = 2;
    EXPECT_EQ(seats(), "xx");

    shop.GetShopData().m_Inventory = 0;
    game->Step();
    EXPECT_TRUE(sign.Find("Image_Stockout")->IsActive());
    EXPECT_TRUE(sign.Find("forbid_Img")->Get<Image>()->IsEnabled());

    shop.isPopularityShow = true;
    // The readings fall half a second before the show ends, then within the cooldown, then half a
    // second after it. The flag outlasts the picture and clears only when both times are over.
    game->Wait(Constants().aiNumPopCtnTime - 0.5);
    EXPECT_TRUE(sign.Find("aiNumPop")->IsActive());
    game->Wait(Constants().aiNumPopCdTime);
    EXPECT_FALSE(sign.Find("aiNumPop")->IsActive());
    EXPECT_TRUE(shop.isPopularityShow);
    game->Wait(1);
    EXPECT_FALSE(shop.isPopularityShow);
}

} // namespace
} // namespace Pelcro
