// Plots, goods, capacity and storage.

#include "playtest/Sight.h"
#include "playtest/bot/Errand.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace Pelcro;

// A player saves up for a new shop, and likes goods better than room.
constexpr double kPlotWorth = 5;
// Divides the price when errands are compared: goods for 149 rank like a capacity upgrade for 99,
// since 150 / 1.5 = 100.
constexpr double kGoodsWorth = 1.5;

void ListPlot(Errands& errands, const Ref<Shop>& shop)
{
    // The errand runs after this function has returned, so the lambda keeps its own reference to
    // the shop.
    const auto build = [shop](Hands& hands) {
        hands.Open("Panel_BuildConfirm_l", shop);
        hands.Tap("Panel_BuildConfirm_l/Build_Btn");
    };
    // All plots share the place "plot" and the name "build", so a hindrance at one puts off the
    // others too.
    errands.push_back({"plot", "build", build, Currency::Gold, shop->m_ShopProperty->price, kPlotWorth});
}

void ListGoods(Errands& errands, const Ref<Shop>& shop)
{
    for (const auto& [slot, goods] : shop->GetShopData().m_Goods) {
        if (goods.m_Status == GoodsStatus::Max)
            continue;
        // The slot is copied, because the loop's variable is gone when the errand runs.
        const auto raise = [shop, slot = slot](Hands& hands) {
            hands.Open("Panel_Shop", shop);
            // A tap on the slot that is selected already would bring up its help.
            const std::string tile = fmt::format("Panel_Shop/Slot{}", slot);
            if (!IsLive(OnPanel(tile + "/click_Img")))
                hands.Tap(tile);
            hands.Tap("Panel_Shop/ProductLevelUpBtn");
        };
        // The row of the step to be bought next. It sets the price and the currency, and whatever
        // is not gold is paid in diamonds.
        const GoodsDictionaryProperty& step = Shopping::ProductData::PendingRow(goods);
        const Currency currency = step.pointCostType == GoodsCurrency::Gold ? Currency::Gold : Currency::Diamond;
        // The shop's name is the place, so goods, capacity and storage of one shop can be raised
        // in one visit to its panel.
        errands.push_back({shop->Object().Name(), "goods", raise, currency, step.pointCost, kGoodsWorth});
    }
}

// Serves capacity and storage alike. The lambda keeps `button` as a bare pointer, so it must
// outlive the errand, as a string literal does.
void ListLevel(Errands& errands, const Ref<Shop>& shop, const Shopping::ShopLevel& level, const char* name,
               const char* button)
{
    if (level.LevelMax())
        return;
    const auto raise = [shop, button](Hands& hands) {
        hands.Open("Panel_Shop", shop);
        hands.Tap(button);
    };
    errands.push_back({shop->Object().Name(), name, raise, Currency::Gold, level.m_LevelUpCost});
}

} // namespace

void ListShopErrands(Errands& errands)
{
    for (const Ref<Shop>& shop : Hub().m_ShopList) {
        // A plot that is ready to build is not yet open, so it gets its one errand here and the
        // test below decides whether upgrades are listed.
        if (shop->State() == LandState::ReadyToBuild)
            ListPlot(errands, shop);
        if (!shop->IsOpen())
            continue;
        ListGoods(errands, shop);
        ListLevel(errands, shop, *shop->m_CapacityData, "capacity", "Panel_Shop/m_Capacity/Upgrade");
        // Storage is left out until its tutorial step is done, while capacity is on offer in every
        // open shop.
        if (TutorialMgr::IsDone(TutorialSteps::kStorage))
            ListLevel(errands, shop, *shop->m_StorageData, "storage", "Panel_Shop/m_Storage/Upgrade");
    }
}

} // namespace playtest
