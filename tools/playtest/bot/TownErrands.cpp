// The station, the factory, the ornaments, the statue and the road to the next town.

#include "engine/input/Collider.h"
#include "playtest/Sight.h"
#include "playtest/bot/Errand.h"
#include "shops/Shop.h"
#include "shops/station/Station.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/rules/LevelRules.h"
#include "town/rules/PlantLine.h"
#include "town/world/Factory.h"
#include "town/world/Miracle_Diamond.h"
#include "town/world/Ornamental.h"
#include "town/world/OrnamentalStall.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace Pelcro;

// More customers are worth more while those who come are happy, and deliveries while shelves stand empty.
constexpr float kHappyPercent = 70;
// Weighed against the 1 that an upgrade gets when it is not specially wanted.
constexpr double kWantedWorth = 2.5;
// Nothing else matters once the town has no more levels to give.
constexpr double kMoveWorth = 1000;
constexpr int kDiamondsWorthFetching = 5;

void ListStation(Errands& errands)
{
    // Both station upgrades share this worth: 2.5 at 70 percent or more, 1 at 69.
    const double worth = APPStaticFunction::GetBossLike() >= kHappyPercent ? kWantedWorth : 1;
    const auto list = [&](const char* name, const char* button, const BigInt& price) {
        // Only the pointer to the button's path is captured. That holds because both calls below
        // pass string literals, which outlive this function.
        const auto raise = [button](Hands& hands) {
            hands.Open("Panel_Station", Hub().m_Station);
            hands.Tap(button);
        };
        errands.push_back({"station", name, raise, Currency::Gold, price, worth});
    };
    if (!Station::IsStationMax())
        list("station", "Panel_Station/RateUpgade_Btn", Station::StationPrice());
    if (!Station::IsTrainMax())
        list("train", "Panel_Station/NumberUpgrade_Btn", Station::TrainPrice());
}

void ListFactory(Errands& errands)
{
    // While the factory's tutorial flag is set, none of its upgrades are listed.
    if (Hub().m_Factory->m_Tutorial)
        return;
    // One open shop with an empty inventory is enough; closed shops do not count.
    const bool soldOut = std::ranges::any_of(
        Hub().m_ShopList, [](const Ref<Shop>& shop) { return shop->IsOpen() && shop->GetShopData().m_Inventory == 0; });
    // Low means that the store holds less than the car capacity line gives at its present level.
    const bool storeIsLow = CurrentTown().plant.storeTotel < kCarCapacityLine.ValueAt(kCarCapacityLine.Level());
    // Indexed by the line's type and not by its place in kPlantLines, so the order must follow
    // PlantType.
    constexpr const char* kNames[] = {"production", "cars", "car load"};
    for (const PlantLine& line : kPlantLines) {
        if (line.IsAtTop())
            continue;
        const int row = static_cast<int>(line.type);
        const auto raise = [row](Hands& hands) {
            hands.Open("Panel_Plant", Hub().m_Factory);
            // The panel numbers its items from one: row 0 is Itme_Obj1.
            hands.Tap(fmt::format("Panel_Plant/Itme_Obj{}/Itme_Btn", row + 1));
        };
        // If a shop is sold out and the store is low, only the shopNum line is wanted; if the
        // store is not low, the other lines are wanted instead. With no shop sold out, every line
        // keeps a worth of 1.
        const bool wanted = soldOut && storeIsLow == (line.type == PlantType::shopNum);
        errands.push_back({"factory", kNames[row], raise, Currency::Gold, line.Price(), wanted ? kWantedWorth : 1});
    }
}

void ListOrnaments(Errands& errands)
{
    if (Player().Level < Constants().ornamentalUnlockLevel)
        return;
    // The order must follow OrnamentalType, since the index below serves both as the kind and as
    // the place of the panel's row.
    constexpr const char* kRows[kOrnamentKinds] = {"Balloon", "Icecream", "Hotdog", "Airship"};
    for (int index = 0; index < kOrnamentKinds; ++index) {
        const auto kind = static_cast<OrnamentalType>(index);
        const Ornamentals& row = OrnamentRow(GetCurrentMapId(), kind);
        const auto buy = [name = kRows[index]](Hands& hands) {
            hands.Open("Panel_Ornamental", "Ornamental_Btn");
            hands.Tap(fmt::format("Panel_Ornamental/{}/Btn_Add", name));
        };
        // The number owned is also the index of the next price: with two owned, costValue[2] is
        // the price of the third. Stopping at row.max keeps the index below it.
        if (const int owned = CurrentTown().Ornamental.Count(kind); owned < row.max)
            errands.push_back({"ornaments", "ornament", buy, row.costType, row.costValue[owned]});

        // A stall takes taps only while coins turn over it.
        for (const Ref<OrnamentalStall>& stall : Hub().m_Ornamental->GetOrnamentalStallsByType(kind))
            if (const Ref<Collider> collider = stall->Get<Collider>(); collider && collider->IsRunning())
                errands.push_back({stall->Object().Name(), "till", [stall](Hands& hands) { hands.Tap(stall); }});
    }
}

void ListStatue(Errands& errands)
{
    // The lower of the two bounds decides: a statueDiamond of 3 makes 3 enough, while one of 20
    // leaves the bound at 5.
    if (Miracle_Diamond::DiamAll() < std::min(kDiamondsWorthFetching, Constants().statueDiamond))
        return;
    // Opens the panel and closes it again; no other button is tapped.
    errands.push_back({"statue", "statue", [](Hands& hands) {
                           hands.Open("Panel_AdsDiamond", Hub().m_Diamond);
                           hands.Tap("Panel_AdsDiamond/Close_Btn");
                       }});
}

// The map's rows are copies of one model, in the towns' order.
void TapOnMap(Hands& hands, int mapId, std::string_view button)
{
    hands.Open("Panel_Map_l", "Map_Btn");
    std::vector<Ref<SceneObject>> rows = OnPanel("Panel_Map_l/MapItemRoot_Trans")->Children();
    // Inactive rows must go before mapId is used as an index, or each one would shift the towns
    // after it by a place.
    std::erase_if(rows, [](const Ref<SceneObject>& row) { return !row->IsActive(); });
    hands.Tap(At(rows, mapId)->Find(button));
}

void ListMove(Errands& errands)
{
    // MapIndex counts from zero, so in the last town MapIndex + 1 equals kTownCount and there is
    // nowhere left to go.
    if (!IsAtTownsTopLevel() || Player().MapIndex + 1 == kTownCount)
        return;
    const int next = GetMapIdByIndex(Player().MapIndex + 1);
    // Unlocking and moving are two errands: while the next town is locked only the unlocking is
    // listed, and a later listing can offer the move. The price comes from the current town's row,
    // not the next one's.
    if (GetMapdataById(next)->Status == TownStatus::Locked) {
        const auto unlock = [next](Hands& hands) { TapOnMap(hands, next, "m_UnlockMapButton"); };
        errands.push_back({"map", "town", unlock, Currency::Gold, CurrentMapRow().LockedGold, kMoveWorth});
    } else {
        errands.push_back({"map", "move", [next](Hands& hands) { TapOnMap(hands, next, "m_ChangeMapButton"); }});
    }
}

} // namespace

// Appends each group in turn; a group with nothing to offer adds nothing.
void ListTownErrands(Errands& errands)
{
    ListStation(errands);
    ListFactory(errands);
    ListOrnaments(errands);
    ListStatue(errands);
    ListMove(errands);
}

} // namespace playtest
