/*
 * Searches the shops for the cheapest upgrade on offer and leaves the result in golds and shopIds.
 * A search resets both, then passes goods and capacity prices through ShopUPTps, which keeps the
 * lowest.
 */
#include "town/rules/ShopRules.h"

#include "shops/Shop.h"
#include "town/DataMgr.h"

namespace Pelcro::APPStaticFunction {
namespace {

void OfferGoods(const Shop& shop)
{
    for (const auto& [slot, goods] : shop.GetShopData().m_Goods) {
        const GoodsDictionaryProperty& step = Shopping::ProductData::PendingRow(goods);
        const BigInt& price = step.pointCost;
        // A price of -1 must not get through, since golds uses -1 for no candidate.
        if (goods.m_Status != GoodsStatus::Max && step.pointCostType == GoodsCurrency::Gold && price != -1 &&
            CurrentTown().Gold >= price)
            ShopUPTps(price, shop.m_ShopId);
    }
}

} // namespace

void m_ShopList()
{
    golds = -1;
    shopIds = kNoId;
    for (const Ref<Shop>& shop : Hub().m_ShopList) {
        // An unbound shop ends the whole search, but candidates found before it stay.
        if (!shop->IsBound())
            return;
        if (!shop->IsOpen())
            continue;
        if (shop->m_ProductData->LevelUpAllowed())
            OfferGoods(*shop);
        if (shop->m_CapacityData->LevelUpAllowed())
            ShopUPTps(shop->m_CapacityData->m_LevelUpCost, shop->m_ShopId);
    }
}

void ShopUPTps(const BigInt& gold, int shopId)
{
    // Offers of 50, 30 and 40 leave 30.
    if (golds == -1 || golds >= gold) {
        golds = gold;
        shopIds = shopId;
    }
}

bool IsGoodsShopNum()
{
    return std::ranges::any_of(CurrentTown().Shops, [](const auto& shop) { return shop.second.m_Inventory <= 0; });
}

} // namespace Pelcro::APPStaticFunction
