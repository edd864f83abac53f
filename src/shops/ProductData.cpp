/*
 * Adds up a shop's goods into what a customer takes and pays, and into what the upgrade hints
 * need. The figures are worked out from the shop's record on each call, so nothing here has to be
 * refreshed when a slot changes. The one method with a side effect is SaveShoppingList, which
 * raises the shop's m_ShoppingListCount; GoodsEnough then measures the stock against that count.
 */
#include "shops/ProductData.h"

#include "shops/ManagerBonus.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"

namespace Pelcro::Shopping {
namespace {

constexpr int kFirstLevelWithGoodsHints = 2;

} // namespace

ProductData::ProductData(int shopId) : m_ShopId(shopId), m_ShopData(DataMgr::GetShopDataById(shopId)) {}

int ProductData::SalesCount() const
{
    int units = ManagerBonus::Units(m_ShopData->m_CurrentManager);
    for (const auto& [slot, goods] : m_ShopData->m_Goods)
        if (goods.IsUnlocked())
            units += goods.Row().consumer;
    return units;
}

float ProductData::UnitPrice() const
{
    float price = 0;
    for (const auto& [slot, goods] : m_ShopData->m_Goods)
        if (goods.IsUnlocked())
            price += goods.Price(GoodsData::kWithManager).ToFloat();
    return price;
}

float ProductData::TopLevelBonus() const
{
    float bonus = 0;
    for (const auto& [slot, goods] : m_ShopData->m_Goods)
        bonus += goods.AddMax();
    return bonus;
}

Decimal ProductData::GetEarningPerPerson() const
{
    // With goods at 5 and 3, 2 units and a bonus of 0.5, a customer pays 1.5 * (8 * 2) = 24.
    return Decimal((1 + TopLevelBonus()) * (UnitPrice() * static_cast<float>(SalesCount())));
}

Decimal ProductData::GetSinglePrice(int managerId) const
{
    Decimal price;
    for (const auto& [slot, goods] : m_ShopData->m_Goods)
        if (goods.IsUnlocked())
            price += goods.Price(managerId);
    return price;
}

Decimal ProductData::GetMaxGoodsShowTxt() const
{
    return Decimal(TopLevelBonus() * UnitPrice());
}

ShoppingList ProductData::SaveShoppingList(int inCount)
{
    // kOrdinaryCustomer is -1, so the floor of 1 turns it into a single portion.
    const int portions = std::max(inCount, 1);
    const int units = std::min(SalesCount() * portions, m_ShopData->m_Inventory.Get());
    Hub().GetShopById(m_ShopId)->m_ShoppingListCount += units;
    return {.m_GoodsCount = units, .m_TotalPrice = GetEarningPerPerson() * portions};
}

bool ProductData::GoodsEnough() const
{
    // Stock that equals the claims is already spoken for: 5 units with 5 claimed answer false.
    return GameMgr::m_CurrentMapItem && m_ShopData->m_Inventory > Hub().GetShopById(m_ShopId)->m_ShoppingListCount;
}

bool ProductData::LevelMax() const
{
    // A shop with no goods at all also answers true, which keeps LevelUpAllowed false for it.
    return GameMgr::m_CurrentMapItem && std::ranges::all_of(m_ShopData->m_Goods, [](const auto& slot) {
               return slot.second.m_Status == GoodsStatus::Max;
           });
}

bool ProductData::LevelUpAllowed() const
{
    return GameMgr::m_CurrentMapItem && Player().Level >= kFirstLevelWithGoodsHints && !LevelMax();
}

BigInt ProductData::GetCurrentGoodsData() const
{
    // -1 stands for no price found yet, and it is also the answer when no unfinished slot is
    // priced in gold.
    BigInt lowest = -1;
    for (const auto& [slot, goods] : m_ShopData->m_Goods) {
        const auto [currency, price] = goods.GetCurGoodsTypeCostGold();
        if (goods.m_Status != GoodsStatus::Max && currency == GoodsCurrency::Gold && (lowest == -1 || price < lowest))
            lowest = price;
    }
    return lowest;
}

const GoodsDictionaryProperty& ProductData::PendingRow(const GoodsData& goods)
{
    const GoodsDictionaryProperty& current = goods.Row();
    // A locked slot still has its first row to pay for, and the last row has no successor.
    // Otherwise the next row is found by id, so a goods' ids must run without gaps.
    if (!goods.IsUnlocked() || current.IsLast())
        return current;
    return *GetGoodsDictionaryData(goods.m_ShopId)->GetGoodsDictionaryDataByID(current.id + 1);
}

} // namespace Pelcro::Shopping
